#include "masters/ui/ContentKindGrid.h"

#include "masters/core/CodeRange.h"
#include "pickers/ui/GridColumns.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

enum Column { UseColumn = 0, NameColumn = 1, FeeColumn = 2, KindColumn = 3 };

const QString NotUsed = u"×"_s;

const std::vector<pickers::PickerColumn>& kindColumns() {
    static const std::vector<pickers::PickerColumn> columns{
        {600, pickers::ColumnAlign::Centre, u"使う"_s},
        {1000, pickers::ColumnAlign::Centre, u"業務区分"_s},
        {1500, pickers::ColumnAlign::Right, u"報酬額"_s},
        {1, pickers::ColumnAlign::Left, u"コード"_s},
    };
    return columns;
}

} // namespace

ContentKindGrid::ContentKindGrid(Currency scale, QWidget* parent)
    : QGroupBox(u"業務内容 報酬額　入力エリア"_s, parent), m_scale(scale),
      m_grid(new ui::Grid(this)), m_editor(new ui::GridCellEditor(*m_grid)) {
    setObjectName(u"Frame1"_s);
    m_grid->setObjectName(u"NList"_s);
    m_editor->setObjectName(u"tboxN"_s);
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont font = m_editor->font();
    font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
    font.setPointSize(10);
    m_editor->setFont(font);
    // Enter stores only what is typed into a fee.
    m_editor->setCommitCheck([](int, int col, const QString&) { return col == FeeColumn; });
    setHeader();

    connect(m_grid, &ui::Grid::cellClicked, this, &ContentKindGrid::cellClicked);
    connect(m_editor, &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString&) { feeEntered(row); });
    connect(m_editor, &ui::GridCellEditor::moveDownRequested, this, [this](int row, int) {
        Q_EMIT totalsDue();
        if (row < m_grid->rows() - 1)
            moveFee(row + 1);
    });
    connect(m_editor, &ui::GridCellEditor::moveUpRequested, this, [this](int row, int) {
        Q_EMIT totalsDue();
        if (row >= 2)
            moveFee(row - 1);
    });
}

void ContentKindGrid::setHeader() {
    m_grid->setRows(1);
    pickers::setGridColumns(*m_grid, kindColumns(), m_scale);
}

void ContentKindGrid::fill(const std::array<KindLine, KindCount>& lines) {
    setHeader();
    std::vector<QStringList> rows;
    for (const KindLine& line : lines)
        rows.push_back({line.used ? QString() : NotUsed, kindName(line.kubun), line.feeText,
                        QString::number(line.kubun)});
    m_grid->setDataRows(std::move(rows));
}

int ContentKindGrid::kindRows() const {
    return m_grid->rows() - 1;
}

void ContentKindGrid::setUsed(int row, bool used) {
    if (row >= 1 && row < m_grid->rows())
        m_grid->setTextMatrix(row, UseColumn, used ? QString() : NotUsed);
}

QString ContentKindGrid::feeText(int kubun) const {
    return m_grid->textMatrix(kubun + 1, FeeColumn);
}

std::vector<KindLine> ContentKindGrid::lines() const {
    std::vector<KindLine> kinds;
    for (int row = 1; row < m_grid->rows(); ++row) {
        kinds.push_back({static_cast<int>(typedCode(m_grid->textMatrix(row, KindColumn))),
                         m_grid->textMatrix(row, FeeColumn),
                         m_grid->textMatrix(row, UseColumn).isEmpty()});
    }
    return kinds;
}

void ContentKindGrid::startFeeEdit() {
    moveFee(1);
}

void ContentKindGrid::cellClicked(int row, int col) {
    if (row < 1)
        return;
    if (col != UseColumn) {
        placeEditor(row, col);
        return;
    }
    const bool used = m_grid->textMatrix(row, UseColumn) == NotUsed;
    setUsed(row, used);
    Q_EMIT markToggled(row, used);
}

void ContentKindGrid::placeEditor(int row, int col) {
    m_editor->place(row, col);
}

void ContentKindGrid::feeEntered(int row) {
    Q_EMIT totalsDue();
    if (row < m_grid->rows() - 1)
        moveFee(row + 1);
    else
        Q_EMIT lastFeeEntered();
}

void ContentKindGrid::moveFee(int row) {
    placeEditor(row, FeeColumn);
}

} // namespace kadrelo::masters
