/*
 * Shows the colour settings in a list beside a palette of buttons. Clicking a list row marks it,
 * and clicking a palette box gives the marked row that colour and removes the mark. The grid
 * itself holds the edited state: the number column has the values to be stored and the mark column
 * the chosen row. ColorSave reads the numbers back from the grid, so a palette click alone stores
 * nothing.
 */
#include "setup/ui/Color_frm.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/OleColor.h"
#include "setup/core/ColorSettings.h"
#include "startup/ui/AppContext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr ui::TwipsSize DesignSize{6825, 8130};
// Column 0 holds the setting's name, and row 0 is the heading, so data rows count from 1.
constexpr int ColourCol = 1;
constexpr int NumberCol = 2;
constexpr int MarkCol = 3;
const QString Mark = u"○"_s;

constexpr double PaletteLefts[] = {4275, 4830, 5385, 5940};
constexpr double PaletteTops[] = {975, 1428, 1881, 2334, 2787, 3240};
constexpr int BlockRows = 3;
constexpr int BlockColumns = 3;
constexpr int LastColumn = 3;
constexpr int BlockedBoxes = 2 * BlockRows * BlockColumns;

struct PaletteCell {
    int row;
    int column;
};

// The first eighteen boxes stand in two blocks of three rows and three
// columns, numbered down each column of a block (0, 1, 2 down the first
// column of the upper block, 3, 4, 5 down its second, 9, 10, 11 down the
// first of the lower block); the last six run down the fourth column.
PaletteCell paletteCell(int index) {
    // Index 20 gives row 2 of the last column. PaletteTops has six entries, so 23 is the highest
    // index that still has a place.
    if (index >= BlockedBoxes)
        return {index - BlockedBoxes, LastColumn};
    // Index 13 is in block 1 with 4 within it, giving row 3 + 4 % 3 = 4 and column 4 / 3 = 1.
    const int block = index / (BlockRows * BlockColumns);
    const int within = index % (BlockRows * BlockColumns);
    return {block * BlockRows + within % BlockRows, within / BlockRows};
}

std::vector<ui::GridColumn> listColumns() {
    return {
        {1200, ui::GridAlignment::Centre, u"入力部"_s},
        {800, ui::GridAlignment::Centre, u"色"_s},
        {1200, ui::GridAlignment::Centre},
        {400, ui::GridAlignment::Centre},
    };
}

} // namespace

Color_frm::Color_frm(AppContext& app, QWidget* parent) : AppWindow(app, HelpContextId, parent) {
    keepSystemBackground();
    setWindowTitle(u"区分"_s);
    ui::FormBuilder b(*this, DesignSize);
    b.title(u"カーソル　色"_s, {240, 240, 3000, 420}, 14.25)->setObjectName(u"iCaption1"_s);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"色設定のヘルプを表示します　(F12)"_s,
                {5940, 240, 480, 480});
    help->setObjectName(u"Image1"_s);
    connect(help, &ui::ClickableImage::clicked, this, &Color_frm::onF12);
    m_list = b.add(new ui::Grid(this), {90, 900, 4065, 5385});
    m_list->setObjectName(u"List"_s);
    m_list->setColumns(listColumns(), app.session.gScale);
    connect(m_list, &ui::Grid::cellClicked, this, [this](int row, int) { markRow(row); });
    for (int i = 0; i < PaletteCount; ++i) {
        const PaletteCell cell = paletteCell(i);
        QPushButton* box = b.button(
            {}, {PaletteLefts[cell.column], PaletteTops[cell.row], 405, 345}, ui::TabStop::No);
        box->setObjectName(u"Picture1_%1"_s.arg(i));
        // A click on a palette box leaves the keyboard focus where it was.
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(u"QPushButton { background-color: %1; border: 1px solid gray; }"_s.arg(
            ui::colorFromOle(setup::colorPalette().at(i)).name()));
        // The index is captured by value, so each box keeps its own number after the loop has
        // moved on.
        connect(box, &QPushButton::clicked, this, [this, i] { paletteClicked(i); });
        m_palette.at(i) = box;
    }
    m_close = b.button(u"閉じる"_s, {915, 6960, 1300, 400}, ui::TabStop::Yes);
    m_save = b.button(u"保存(F10)"_s, {3015, 6960, 1300, 400}, ui::TabStop::Yes);
    connect(m_close, &QPushButton::clicked, this, &Color_frm::closeWindow);
    // The button closes the window only after ColorSave succeeds, while F10 saves and leaves it
    // open.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (ColorSave())
            closeWindow();
    });
}

void Color_frm::init() {
    ColorFill();
}

void Color_frm::init(const TaskArgument&) {
    init();
}

void Color_frm::onF10() {
    ColorSave();
}

bool Color_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        closeWindow();
        return true;
    }
    return WorkWindow::eventFilter(watched, event);
}

void Color_frm::ColorFill() {
    std::vector<setup::ColorRow> rows;
    // The rows are read into a local list first, so a failed read leaves the grid as it was.
    if (!runStep([&] { rows = setup::readColorRows(db()); }))
        return;
    // A repeated fill replaces the rows rather than adding a second set.
    m_list->setRows(1);
    for (const setup::ColorRow& row : rows) {
        m_list->addRow({row.name, QString(), QString(), QString()});
        showColour(m_list->rows() - 1, row.colour, row.number);
    }
}

// Paints the colour and writes its number together, because ColorSave reads only the number;
// changing one alone would make the display and the stored value differ.
void Color_frm::showColour(int row, std::uint32_t colour, const QString& number) {
    m_list->setCellBackColor(row, ColourCol, ui::colorFromOle(colour));
    m_list->setTextMatrix(row, NumberCol, number);
}

// Clears every mark before setting one, so at most one row is marked. A click on the heading, row
// 0, only clears.
void Color_frm::markRow(int row) {
    for (int r = 1; r < m_list->rows(); ++r)
        m_list->setTextMatrix(r, MarkCol, QString());
    if (row >= 1)
        m_list->setTextMatrix(row, MarkCol, Mark);
}

void Color_frm::paletteClicked(int index) {
    // Without a marked row the click does nothing. The mark goes once the colour is set, so
    // another palette click needs a row chosen again.
    for (int row = 1; row < m_list->rows(); ++row) {
        if (m_list->textMatrix(row, MarkCol) == Mark) {
            const std::uint32_t colour = setup::colorPalette().at(index);
            showColour(row, colour, QString::number(colour));
            m_list->setTextMatrix(row, MarkCol, QString());
            return;
        }
    }
}

bool Color_frm::ColorSave() {
    // A list without data rows, as after a failed first fill, counts as saved: nothing is written
    // and the save button can still close the window.
    if (!m_list->hasDataRows())
        return true;
    std::vector<QString> numbers;
    // Takes a fixed number of rows from row 1 on, in the order ColorFill added them, so the grid's
    // rows must not be sorted or removed in between.
    for (int row = 1; row <= setup::ColorSettingCount; ++row)
        numbers.push_back(m_list->textMatrix(row, NumberCol));
    return runStep([&] { setup::saveColorRows(app().session, numbers); });
}

} // namespace kadrelo
