/*
 * Builds one page per kind and passes data between the window and the page's grid. Stored lines
 * come in through fill and leave again through lines; the totals are computed outside and handed
 * back as texts. Enter in a code cell is settled here with the item name callback, while Enter in
 * an amount and a step between texts ask the window for new totals. Clicks are passed to the
 * window, which must call clickCell for the grid to act on them.
 */
#include "masters/ui/AdvanceTabs.h"

#include "platform/ui/EntryGrid.h"
#include "platform/ui/FormBuilder.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// These are the positions in advancePlan and in the rows that fill builds, so all three must
// change together.
enum Column { MarkColumn = 0, CodeColumn = 1, TextColumn = 2, AmountColumn = 3 };

// Texts are typed in Japanese, codes and amounts as digits.
std::vector<ui::GridColumn> advancePlan() {
    using ui::GridAlignment;
    using ui::GridColumn;
    using ui::ImeMode;
    return {{600, GridAlignment::Centre, u"削除"_s},
            GridColumn(1000, GridAlignment::Right, u"コード"_s).typed(ImeMode::Off),
            GridColumn(3500, GridAlignment::Left, u"立替内容"_s).typed(ImeMode::Hiragana),
            GridColumn(1500, GridAlignment::Right, u"金額"_s).typed(ImeMode::Off)};
}

} // namespace

// Pages are made in the order of the kinds, which makes a tab's index equal to its kind number;
// the window relies on that.
AdvanceTabs::AdvanceTabs(Currency scale, ItemName itemName, QWidget* parent)
    : QTabWidget(parent), m_itemName(std::move(itemName)) {
    setObjectName(u"SSTab1"_s);
    for (int k = 0; k < KindCount; ++k)
        m_pages[static_cast<std::size_t>(k)] = makePage(k, scale);
}

AdvanceTabs::Page AdvanceTabs::makePage(int k, Currency scale) {
    auto* page = new QWidget(this);
    addTab(page, kindName(k));
    ui::FormBuilder b(*page, {7545, 2550});
    const qreal valuePoints = k == 0 ? 9.75 : 11.25;
    constexpr Qt::Alignment valueAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The values follow the order of Page's fields. They are also evaluated in that order, so the
    // widgets are created from left to right as written.
    Page p{b.add(new ui::EntryGrid(page), {165, 120, 7320, 1680}),
           b.label(u"立替金合計"_s, {795, 1995, 1250, 285}),
           b.valueLabel({2100, 1980, 1650, 300}, valueAlignment, valuePoints),
           b.label(u"合計金額"_s, {3885, 1995, 1250, 285}),
           b.valueLabel({5205, 1980, 1650, 300}, valueAlignment, valuePoints)};
    p.grid->setObjectName(u"List"_s);
    p.grid->setPlan(advancePlan(), scale);
    p.grid->setMarkRule({MarkColumn, TextColumn, true});
    p.grid->setStepColumn(TextColumn);
    p.grid->setAddsLines(true);
    // The window first tells whether the tab takes a click at all.
    p.grid->setOwnerHandlesClicks(true);
    // A code is written by takeCode, together with its item's name.
    p.grid->setWriteCheck([](int, int col, const QString&) { return col != CodeColumn; });
    p.grid->editor().setObjectName(u"tBox"_s);
    // The editor takes the focus from a click or from code, and the Tab key passes over it.
    p.grid->editor().setFocusPolicy(Qt::ClickFocus);
    p.advancesCaption->setObjectName(u"TGokei"_s);
    p.advances->setObjectName(u"sTatekaeGokei"_s);
    p.totalCaption->setObjectName(u"GGokei"_s);
    p.total->setObjectName(u"sGokei"_s);

    // The kind is captured by value because the handler runs long after makePage has returned. An
    // entered text needs no step here, as it changes neither a code nor a total.
    connect(p.grid, &ui::EntryGrid::entered, this,
            [this, k](int row, int col, const QString& typed) {
                if (col == CodeColumn)
                    takeCode(k, row, typed);
                else if (col == AmountColumn)
                    Q_EMIT totalsDue();
            });
    connect(p.grid, &ui::EntryGrid::stepped, this, &AdvanceTabs::totalsDue);
    // The grid does not know its kind, so the number is added on the way out.
    connect(p.grid, &ui::Grid::cellClicked, this,
            [this, k](int row, int col) { Q_EMIT cellClicked(k, row, col); });
    return p;
}

// A kind outside the pages throws from at() instead of reading past the array.
ui::EntryGrid& AdvanceTabs::grid(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).grid;
}

ui::GridCellEditor& AdvanceTabs::editor(int k) const {
    return grid(k).editor();
}

QLabel& AdvanceTabs::advancesTotal(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).advances;
}

QLabel& AdvanceTabs::total(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).total;
}

void AdvanceTabs::setHeader(int k) {
    grid(k).clearLines();
}

// The mark cell starts empty, so no stored line comes up marked for deletion. With no stored lines
// the grid still gets one line to type in.
void AdvanceTabs::fill(int k, const std::vector<StoredAdvance>& lines) {
    std::vector<QStringList> rows;
    for (const StoredAdvance& line : lines)
        rows.push_back({QString(), line.codeText, line.text, line.amountText});
    grid(k).setLines(std::move(rows));
    grid(k).addEmptyLine();
}

// The labels holding the two amounts are not hidden here; clearTotals is what blanks them.
void AdvanceTabs::showKind(int k, const QString& caption, bool shown) {
    setTabText(k, caption);
    const Page& p = m_pages.at(static_cast<std::size_t>(k));
    for (QWidget* widget : {static_cast<QWidget*>(p.grid), static_cast<QWidget*>(p.advancesCaption),
                            static_cast<QWidget*>(p.totalCaption)})
        widget->setVisible(shown);
}

void AdvanceTabs::showTabQuietly(int k) {
    // This blocks the signals of the tab widget itself, so the window hears no currentChanged. The
    // page still changes, because the inner tab bar's signals are not blocked.
    const QSignalBlocker quiet(this);
    setCurrentIndex(k);
}

std::vector<AdvanceEntry> AdvanceTabs::lines(int k) const {
    std::vector<AdvanceEntry> entries;
    // The cells are handed over by position, so AdvanceEntry must keep the order mark, code, text,
    // amount.
    for (const QStringList& line : grid(k).lines())
        entries.push_back(
            {line[MarkColumn], line[CodeColumn], line[TextColumn], line[AmountColumn]});
    return entries;
}

void AdvanceTabs::setTotals(int k, const QString& advances, const QString& totalText) {
    advancesTotal(k).setText(advances);
    total(k).setText(totalText);
}

void AdvanceTabs::clearTotals(int k) {
    setTotals(k, {}, {});
}

void AdvanceTabs::clickCell(int k, int row, int col) {
    grid(k).clickCell(row, col);
}

void AdvanceTabs::startEdit(int k) {
    grid(k).startEdit();
}

void AdvanceTabs::takeCode(int k, int row, const QString& typed) {
    ui::EntryGrid& g = grid(k);
    // A line that has a text keeps its code; a code of no item is dropped.
    if (!g.textMatrix(row, TextColumn).isEmpty())
        return;
    const QString name = m_itemName(typed);
    if (name.isEmpty())
        return;
    // Both cells are set directly, since the write check refuses the editor's own write to the
    // code column. From then on the line has a text, so another code typed there changes nothing.
    g.setTextMatrix(row, CodeColumn, typed);
    g.setTextMatrix(row, TextColumn, name);
}

} // namespace kadrelo::masters
