/*
 * Shows the documents of one intake line in a grid and writes each change to the store at once,
 * without a separate save step. The grid is the working copy: its number cell links a row to its
 * stored document, and its path cell is what gets written. Adding a document and taking a deletion
 * mark off both run through writeRow, which carries the number given by the store back into the
 * grid. A marked row stays in the grid, so its document can be written back from there.
 */
#include "commission/ui/IntakeDocumentsPanel.h"

#include "commission/core/DocumentFile.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/EntryGrid.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/CaseGridFill.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The sequence must match the Column enum, through which the cells are addressed. The columns of
// width 1 carry keys along with the row: the document's number and the dno and eda of its intake
// line.
std::vector<ui::GridColumn> documentColumns() {
    using ui::GridAlignment;
    return {{500, GridAlignment::Centre, u"削除"_s},
            {1, GridAlignment::Left, u"コード"_s},
            {7000, GridAlignment::Left, u"資料"_s},
            {1, GridAlignment::Left, u"dno"_s},
            {1, GridAlignment::Left, u"eda"_s}};
}

} // namespace

IntakeDocumentsPanel::IntakeDocumentsPanel(AppContext& app, IntakeSource source, QWidget* parent)
    : IntakePanel(app, std::move(source), parent), m_grid(new ui::Grid(this)),
      m_pathBox(new QLineEdit(this)), m_pick(new QPushButton(u"参照"_s, this)),
      m_add(new QPushButton(u"追加"_s, this)) {
    m_grid->setObjectName(u"SiryoList"_s);
    m_pathBox->setObjectName(u"eSiryoDir"_s);
    m_pick->setObjectName(u"cmdSansyo"_s);
    m_add->setObjectName(u"cmdSiryoTuika"_s);
    // The path box above the list, "参照" beside the box, "追加" beside the list.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(u"参考資料"_s, this), 0, 0);
    layout->addWidget(m_pathBox, 0, 1);
    layout->addWidget(m_pick, 0, 2);
    layout->addWidget(m_grid, 1, 0, 1, 2);
    layout->addWidget(m_add, 1, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(m_pick, &QPushButton::clicked, this, &IntakeDocumentsPanel::cmdSansyo_Click);
    connect(m_add, &QPushButton::clicked, this, &IntakeDocumentsPanel::cmdSiryoTuika_Click);
    connect(m_grid, &ui::Grid::cellClicked, this, &IntakeDocumentsPanel::cellClicked);
    // Comes last because it uses the grid and the path box. Called from the constructor, it runs
    // this class's own version, even though it is virtual.
    fill();
}

void IntakeDocumentsPanel::fill() {
    m_pathBox->clear();
    // Cutting the grid to one row drops the documents of the line shown before; without a shown
    // line the list then stays empty.
    m_grid->setRows(1);
    m_grid->setColumns(documentColumns(), app().session.gScale);
    if (const auto& intake = shownIntake())
        GridSiryo(app().session.db(), *m_grid, intake->dno, intake->eda);
}

void IntakeDocumentsPanel::cmdSansyo_Click() {
    // Without an intake line to enter for, the file dialog does not even open.
    if (!intakeForEntry())
        return;
    // Cancelled, the name is empty: the box is emptied and nothing opens.
    const QString path = app().ui.openFileName(this, QString(), QString(),
                                               u"資料ファイル すべてのファイル (*.*)|*.*"_s);
    open(path);
    m_pathBox->setText(path);
}

void IntakeDocumentsPanel::cmdSiryoTuika_Click() {
    const std::optional<IntakeLine> intake = intakeForEntry();
    if (!intake || m_pathBox->text().isEmpty())
        return;
    // The new row starts with number 0, that is, not stored yet; writeRow replaces it once the
    // store has given a number.
    m_grid->addRow({QString(), u"0"_s, m_pathBox->text(), QString::number(intake->dno),
                    QString::number(intake->eda)});
    m_pathBox->clear();
    writeRow(*intake, m_grid->rows() - 1, RowWrite::Save);
}

void IntakeDocumentsPanel::cellClicked(int row, int col) {
    // Clicks on the heading rows or outside the rows do nothing.
    if (row < m_grid->fixedRows() || row >= m_grid->rows())
        return;
    // Opening a file comes before the question for an intake line, as it changes nothing in the
    // store.
    if (col == PathCol) {
        open(m_grid->textMatrix(row, PathCol));
        return;
    }
    if (col != MarkCol || m_grid->textMatrix(row, NumberCol).isEmpty())
        return;
    // Asked before the mark changes, so that no row shows a mark without the store having been
    // addressed.
    const std::optional<IntakeLine> intake = intakeForEntry();
    if (!intake)
        return;
    // This is the state after the click: an empty mark cell means the row is about to be marked
    // and its document deleted.
    const bool marked = m_grid->textMatrix(row, MarkCol).isEmpty();
    m_grid->setTextMatrix(row, MarkCol, marked ? ui::EntryGrid::markText() : QString());
    if (marked) {
        const auto meda = static_cast<std::int16_t>(m_grid->textMatrix(row, NumberCol).toInt());
        IntakeNotesStore(app().session.db(), *intake).deleteDocument(meda);
    } else {
        // The path is still in the grid, so the document is written again from the row itself.
        writeRow(*intake, row, RowWrite::PutBack);
    }
}

void IntakeDocumentsPanel::writeRow(const IntakeLine& intake, int row, RowWrite mode) {
    IntakeDocument document;
    document.meda = static_cast<std::int16_t>(m_grid->textMatrix(row, NumberCol).toInt());
    document.path = m_grid->textMatrix(row, PathCol);
    const std::int16_t written =
        IntakeNotesStore(app().session.db(), intake).saveDocument(document, mode);
    // The number can differ from the one sent: a new row's 0 becomes, say, 3. Without taking it
    // over, a later deletion would address the wrong number. A returned 0 leaves the cell as it
    // was.
    if (written != 0)
        m_grid->setTextMatrix(row, NumberCol, QString::number(written));
}

void IntakeDocumentsPanel::open(const QString& path) {
    // What gets opened is the file that openableDocument returns, not the text passed in; without
    // a result nothing happens and no message appears.
    if (const std::optional<QString> file = openableDocument(path))
        app().ui.openLocalFile(*file);
}

} // namespace kadrelo::commission
