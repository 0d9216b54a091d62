/*
 * Shows the kinds and their fees in an EntryGrid and translates between KindLine records and rows
 * of text. The grid stores a mark for a kind that is not used, so "used" is turned round on every
 * way in and out: in fill, setUsed, lines and the toggle signal. fill and lines address the cells
 * by position, so they must stay in step with the column plan.
 */
#include "masters/ui/ContentKindGrid.h"

#include "masters/core/CodeRange.h"
#include "platform/ui/EntryGrid.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

enum Column { UseColumn = 0, NameColumn = 1, FeeColumn = 2, KindColumn = 3 };

// Only the fee is typed, as digits.
std::vector<ui::GridColumn> kindPlan() {
    using ui::GridAlignment;
    return {{600, GridAlignment::Centre, u"使う"_s},
            {1000, GridAlignment::Centre, u"業務区分"_s},
            ui::GridColumn(1500, GridAlignment::Right, u"報酬額"_s).typed(ui::ImeMode::Off),
            {1, GridAlignment::Left, u"コード"_s}};
}

} // namespace

ContentKindGrid::ContentKindGrid(Currency scale, QWidget* parent)
    : QGroupBox(u"業務内容 報酬額　入力エリア"_s, parent), m_grid(new ui::EntryGrid(this)) {
    setObjectName(u"Frame1"_s);
    m_grid->setObjectName(u"NList"_s);
    m_grid->setPlan(kindPlan(), scale);
    // Every kind may be marked; the fee editor stays off the mark.
    m_grid->setMarkRule({UseColumn, -1, false});
    m_grid->setStepColumn(FeeColumn);
    editor().setObjectName(u"tboxN"_s);
    editor().setFocusPolicy(Qt::ClickFocus);

    // The grid reports "marked" while this class reports "used": a click that sets the mark gives
    // marked = true and is passed on as used = false.
    connect(m_grid, &ui::EntryGrid::markToggled, this,
            [this](int row, bool marked) { Q_EMIT markToggled(row, !marked); });
    connect(m_grid, &ui::EntryGrid::entered, this, &ContentKindGrid::totalsDue);
    connect(m_grid, &ui::EntryGrid::stepped, this, &ContentKindGrid::totalsDue);
    connect(m_grid, &ui::EntryGrid::lastLineEntered, this, &ContentKindGrid::lastFeeEntered);
}

ui::GridCellEditor& ContentKindGrid::editor() const {
    return m_grid->editor();
}

void ContentKindGrid::setHeader() {
    m_grid->clearLines();
}

void ContentKindGrid::fill(const std::array<KindLine, KindCount>& lines) {
    std::vector<QStringList> rows;
    for (const KindLine& line : lines)
        rows.push_back({line.used ? QString() : ui::EntryGrid::markText(), kindName(line.kubun),
                        line.feeText, QString::number(line.kubun)});
    m_grid->setLines(std::move(rows));
}

// The header counts as a row, so a filled grid of 6 rows gives 5.
int ContentKindGrid::kindRows() const {
    return m_grid->rows() - 1;
}

void ContentKindGrid::setUsed(int row, bool used) {
    m_grid->setMarked(row, !used);
}

// Kind 0 stands in row 1 below the header, kind 4 in row 5. This holds only while fill gets its
// lines in kind order.
QString ContentKindGrid::feeText(int kubun) const {
    return m_grid->textMatrix(kubun + 1, FeeColumn);
}

// The kind number is read from the hidden last column, not worked out from the row's position.
std::vector<KindLine> ContentKindGrid::lines() const {
    std::vector<KindLine> kinds;
    for (const QStringList& line : m_grid->lines())
        kinds.push_back({static_cast<int>(typedCode(line[KindColumn])), line[FeeColumn],
                         line[UseColumn].isEmpty()});
    return kinds;
}

void ContentKindGrid::startFeeEdit() {
    m_grid->place(1, FeeColumn);
}

} // namespace kadrelo::masters
