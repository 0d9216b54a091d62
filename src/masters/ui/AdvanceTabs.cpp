#include "masters/ui/AdvanceTabs.h"

#include "pickers/ui/GridColumns.h"
#include "platform/text/Blanks.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

enum Column { MarkColumn = 0, CodeColumn = 1, TextColumn = 2, AmountColumn = 3 };

const QString StruckOut = u"×"_s;

const std::vector<pickers::PickerColumn>& advanceColumns() {
    static const std::vector<pickers::PickerColumn> columns{
        {600, pickers::ColumnAlign::Centre, u"削除"_s},
        {1000, pickers::ColumnAlign::Right, u"コード"_s},
        {3500, pickers::ColumnAlign::Left, u"立替内容"_s},
        {1500, pickers::ColumnAlign::Right, u"金額"_s},
    };
    return columns;
}

QLabel* valueLabel(QWidget* parent, qreal points) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    label->setPalette(palette);
    label->setFont(ui::designFont(points));
    return label;
}

} // namespace

AdvanceTabs::AdvanceTabs(Currency scale, ItemName itemName, QWidget* parent)
    : QTabWidget(parent), m_scale(scale), m_itemName(std::move(itemName)) {
    setObjectName(u"SSTab1"_s);
    for (int k = 0; k < KindCount; ++k)
        m_pages[static_cast<std::size_t>(k)] = makePage(k);
}

AdvanceTabs::Page AdvanceTabs::makePage(int k) {
    auto* page = new QWidget(this);
    addTab(page, kindName(k));
    auto* list = new ui::Grid(page);
    const qreal valuePoints = k == 0 ? 9.75 : 11.25;
    Page p{list,
           new ui::GridCellEditor(*list),
           new QLabel(u"立替金合計"_s, page),
           valueLabel(page, valuePoints),
           new QLabel(u"合計金額"_s, page),
           valueLabel(page, valuePoints)};
    p.grid->setObjectName(u"List"_s);
    p.editor->setObjectName(u"tBox"_s);
    p.editor->setFocusPolicy(Qt::ClickFocus);
    QFont font = p.editor->font();
    font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
    font.setPointSize(10);
    p.editor->setFont(font);
    p.advancesCaption->setObjectName(u"TGokei"_s);
    p.advances->setObjectName(u"sTatekaeGokei"_s);
    p.totalCaption->setObjectName(u"GGokei"_s);
    p.total->setObjectName(u"sGokei"_s);

    // A code is written by takeCode, together with its item's name.
    p.editor->setCommitCheck(
        [](int, int col, const QString&) { return col == TextColumn || col == AmountColumn; });
    const auto enteredCell = [this, k](int row, int col, const QString& typed) {
        entered(k, row, col, typed);
    };
    connect(p.editor, &ui::GridCellEditor::committed, this, enteredCell);
    connect(p.editor, &ui::GridCellEditor::commitDeclined, this, enteredCell);
    connect(p.editor, &ui::GridCellEditor::moveDownRequested, this, [this, k](int row, int) {
        Q_EMIT totalsDue();
        if (row < grid(k).rows() - 1)
            placeEditor(k, row + 1, TextColumn);
    });
    connect(p.editor, &ui::GridCellEditor::moveUpRequested, this, [this, k](int row, int) {
        Q_EMIT totalsDue();
        if (row > 1)
            placeEditor(k, row - 1, TextColumn);
    });
    connect(p.grid, &ui::Grid::cellClicked, this,
            [this, k](int row, int col) { Q_EMIT cellClicked(k, row, col); });

    auto* layout = new ui::FormLayout(*page, {7545, 2550});
    layout->add(*p.grid, {165, 120, 7320, 1680});
    layout->add(*p.advancesCaption, {795, 1995, 1250, 285});
    layout->add(*p.advances, {2100, 1980, 1650, 300});
    layout->add(*p.totalCaption, {3885, 1995, 1250, 285});
    layout->add(*p.total, {5205, 1980, 1650, 300});
    return p;
}

ui::Grid& AdvanceTabs::grid(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).grid;
}

ui::GridCellEditor& AdvanceTabs::editor(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).editor;
}

QLabel& AdvanceTabs::advancesTotal(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).advances;
}

QLabel& AdvanceTabs::total(int k) const {
    return *m_pages.at(static_cast<std::size_t>(k)).total;
}

void AdvanceTabs::setHeader(int k) {
    grid(k).setRows(1);
    pickers::setGridColumns(grid(k), advanceColumns(), m_scale);
}

void AdvanceTabs::fill(int k, const std::vector<StoredAdvance>& lines) {
    setHeader(k);
    std::vector<QStringList> rows;
    for (const StoredAdvance& line : lines)
        rows.push_back({QString(), line.codeText, line.text, line.amountText});
    rows.push_back({});
    grid(k).setDataRows(std::move(rows));
}

void AdvanceTabs::showKind(int k, const QString& caption, bool shown) {
    setTabText(k, caption);
    const Page& p = m_pages.at(static_cast<std::size_t>(k));
    for (QWidget* widget : {static_cast<QWidget*>(p.grid), static_cast<QWidget*>(p.advancesCaption),
                            static_cast<QWidget*>(p.totalCaption)})
        widget->setVisible(shown);
}

void AdvanceTabs::showTabQuietly(int k) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(k);
}

std::vector<AdvanceEntry> AdvanceTabs::lines(int k) const {
    std::vector<AdvanceEntry> entries;
    const ui::Grid& g = grid(k);
    for (int row = 1; row < g.rows(); ++row)
        entries.push_back({g.textMatrix(row, MarkColumn), g.textMatrix(row, CodeColumn),
                           g.textMatrix(row, TextColumn), g.textMatrix(row, AmountColumn)});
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
    ui::Grid& g = grid(k);
    if (row < 1 || row >= g.rows())
        return;
    if (col == MarkColumn && !g.textMatrix(row, TextColumn).isEmpty())
        g.setTextMatrix(row, MarkColumn,
                        g.textMatrix(row, MarkColumn) == StruckOut ? QString() : StruckOut);
    placeEditor(k, row, col);
}

void AdvanceTabs::startEdit(int k) {
    placeEditor(k, 1, CodeColumn);
}

void AdvanceTabs::placeEditor(int k, int row, int col) {
    // Texts are typed in Japanese, codes and amounts as digits.
    editor(k).setAttribute(Qt::WA_InputMethodEnabled, col == TextColumn);
    editor(k).place(row, col);
}

void AdvanceTabs::takeCode(int k, int row, const QString& typed) {
    ui::Grid& g = grid(k);
    // A line that has a text keeps its code; a code of no item is dropped.
    if (!g.textMatrix(row, TextColumn).isEmpty())
        return;
    const QString name = m_itemName(typed);
    if (name.isEmpty())
        return;
    g.setTextMatrix(row, CodeColumn, typed);
    g.setTextMatrix(row, TextColumn, name);
}

void AdvanceTabs::entered(int k, int row, int col, const QString& typed) {
    switch (col) {
    case CodeColumn:
        takeCode(k, row, typed);
        placeEditor(k, row, TextColumn);
        break;
    case TextColumn:
        placeEditor(k, row, AmountColumn);
        break;
    case AmountColumn:
        Q_EMIT totalsDue();
        if (row == grid(k).rows() - 1)
            grid(k).addRow({});
        placeEditor(k, row + 1, CodeColumn);
        break;
    default:
        break;
    }
}

} // namespace kadrelo::masters
