// The picker is never scaled: its controls keep their design places, only
// the list's column widths follow gScale and the list follows the window's
// size. Marks and dates live in the list until "印刷" writes them, so the
// window holds no rows of its own.
#include "output/ui/SeiMitPicker.h"

#include "output/core/SeiMitChoice.h"
#include "output/ui/GridCopy.h"
#include "platform/grid/GridColumn.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The text of the mark column is itself the state: a row is printed exactly when its cell equals
// this string.
const QString Mark = u"○"_s;
// Indexes into m_ebox. The places and byte limits in layOut are listed in the same order and must
// change along with these.
constexpr int YearBox = 0;
constexpr int MonthBox = 1;
constexpr int DayBox = 2;
constexpr int RemarkBox = 3;
// An OLE colour, with the bytes in the order blue, green, red: blue FF, green FF and red C0 make a
// pale cyan.
constexpr std::uint32_t EditorBackColour = 0x00FFFFC0;
constexpr double EditorPoints = 10;
constexpr double ControlPoints = 9.75;
constexpr double UnitPoints = 9;

// The columns stand in the order of the cells fillList puts in a row, so the two must change
// together. Two columns share a caption: the first holds the mark the user toggles, the later one
// tells whether the line was already printed.
std::vector<ui::GridColumn> listPlan(const QString& dateCaption) {
    using ui::GridAlignment;
    return {{600, GridAlignment::Centre, u"印刷"_s},    {600, GridAlignment::Right, u"伝No"_s},
            {600, GridAlignment::Right, u"枝No"_s},     {1300, GridAlignment::Left, u"業務名"_s},
            {3500, GridAlignment::Left, u"業務内容"_s}, {1500, GridAlignment::Centre, dateCaption},
            {800, GridAlignment::Centre, u"印刷"_s},    {800, GridAlignment::Centre, u"締日"_s}};
}

// The families are tried in turn, so the second serves where the first is not installed.
QFont mincho(double points) {
    QFont font;
    font.setFamilies({u"ＭＳ Ｐ明朝"_s, u"Noto Serif CJK JP"_s});
    font.setPointSizeF(points);
    return font;
}

// Joins the boxes as typed, without padding: 2024, 4 and 1 give "2024/4/1". Whether that is a date
// is left to parseTypedDate.
QString joinedDate(const std::array<ui::ShiftJisLineEdit*, 4>& boxes) {
    return boxes[YearBox]->text() + u'/' + boxes[MonthBox]->text() + u'/' + boxes[DayBox]->text();
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every picker. The last two values are the tab order choice and the window width in twips.
const SeiMitPickerConfig& HelpPrt_frm() {
    static const SeiMitPickerConfig config{u"HelpPrt_frm"_s,
                                           SeiMitKind::Invoice,
                                           u"印刷選択"_s,
                                           u"請求日"_s,
                                           u"請求日付を正しく入れて下さい。"_s,
                                           false,
                                           9780};
    return config;
}

// Differs from the invoice picker in its kind and texts, in the cancel button following the remark
// in the tab order, and in being 120 twips narrower.
const SeiMitPickerConfig& HelpMitPrt_frm() {
    static const SeiMitPickerConfig config{u"HelpMitPrt_frm"_s,
                                           SeiMitKind::Estimate,
                                           u"印刷指定"_s,
                                           u"見積日"_s,
                                           u"見積日付を正しく入れて下さい。"_s,
                                           true,
                                           9660};
    return config;
}

const SeiMitPickerConfig& seiMitPickerOf(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? HelpPrt_frm() : HelpMitPrt_frm();
}

SeiMitPicker::SeiMitPicker(AppContext& app, const SeiMitPickerConfig& config, QWidget* parent)
    : PlainKeysDialog(parent), m_app(app), m_config(config), m_list(new ui::Grid(this)),
      m_tbox(new ui::GridCellEditor(*m_list)), m_ebox{new ui::ShiftJisLineEdit(this),
                                                      new ui::ShiftJisLineEdit(this),
                                                      new ui::ShiftJisLineEdit(this),
                                                      new ui::ShiftJisLineEdit(this)},
      m_option1{
          new QRadioButton(u"パターン1　報酬額、立替金、経費等を別々に印刷する"_s, this),
          new QRadioButton(u"パターン2　報酬額（報酬額+経費等）、立替金 項目で印刷する"_s, this)},
      m_command(new QPushButton(u"印刷"_s, this)),
      m_command1(new QPushButton(u"キャンセル"_s, this)) {
    setObjectName(config.className);
    setWindowTitle(config.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Row 0 is the heading, so data rows begin at fixedRows(); the loops and row checks below rely
    // on it.
    m_list->setFixedRows(1);
    layOut();
    setTabOrder();

    connect(m_list, &ui::Grid::cellClicked, this, &SeiMitPicker::clickList);
    connect(m_tbox, &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString& text) { editorEnter(row, text); });
    connect(m_tbox, &ui::GridCellEditor::moveUpRequested, this,
            [this](int row, int) { editorUp(row); });
    // A click on "印刷" leaves the focus (and a date being typed) where it is.
    m_command->setFocusPolicy(Qt::TabFocus);
    connect(m_command, &QPushButton::clicked, this, &SeiMitPicker::confirm);
    connect(m_command1, &QPushButton::clicked, this, &SeiMitPicker::reject);
    connect(new QShortcut(QKeySequence(u"Ctrl+Shift+E"_s), this), &QShortcut::activated, this,
            &SeiMitPicker::copyList);
    const std::pair<const char16_t*, ui::Accessory> accessories[] = {
        {u"Ctrl+Shift+D", ui::Accessory::Calculator},
        {u"Ctrl+Shift+N", ui::Accessory::TextEditor},
        {u"Ctrl+Shift+K", ui::Accessory::CharacterMap},
        {u"Ctrl+Shift+M", ui::Accessory::Magnifier}};
    // The accessory is copied into the lambda because the array is gone once the constructor
    // returns.
    for (const auto& [keys, accessory] : accessories) {
        connect(new QShortcut(QKeySequence(QString::fromUtf16(keys)), this), &QShortcut::activated,
                this, [this, accessory = accessory] { m_app.ui.startAccessory(accessory); });
    }
    // The filter sees a key before the box does, which lets Enter and Up move between the boxes.
    for (ui::ShiftJisLineEdit* box : m_ebox)
        box->installEventFilter(this);
}

void SeiMitPicker::layOut() {
    m_list->setObjectName(u"List"_s);
    m_list->setGeometry(ui::designRect(345, 195, 9225, 3210));
    const auto caption = [this](const QString& text, QRect place, double points) {
        auto* label = new QLabel(text, this);
        label->setFont(mincho(points));
        label->setGeometry(place);
    };
    caption(m_config.dateCaption, ui::designRect(510, 3600, 945, 285), ControlPoints);
    const std::array<QRect, 4> boxPlaces{
        ui::designRect(1575, 3570, 610, 330), ui::designRect(2685, 3570, 360, 330),
        ui::designRect(3450, 3570, 360, 330), ui::designRect(1575, 5010, 7815, 300)};
    // Limits in Shift_JIS bytes, not characters: the remark's 50 bytes hold 25 full-width
    // characters.
    const std::array<int, 4> limits{4, 2, 2, 50};
    ui::setControlArray(u"ebox"_s, {m_ebox.begin(), m_ebox.end()});
    for (std::size_t i = 0; i < m_ebox.size(); ++i) {
        m_ebox[i]->setGeometry(boxPlaces[i]);
        m_ebox[i]->setMaxBytes(limits[i]);
        m_ebox[i]->setFont(mincho(ControlPoints));
        // The date boxes are right-aligned with the input method off, for digits; only the remark
        // starts in hiragana.
        if (i != RemarkBox)
            m_ebox[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setImeMode(*m_ebox[i], i == RemarkBox ? ui::ImeMode::Hiragana : ui::ImeMode::Off);
    }
    caption(u"年"_s, ui::designRect(2235, 3630, 300, 255), UnitPoints);
    caption(u"月"_s, ui::designRect(3090, 3630, 300, 255), UnitPoints);
    caption(u"日"_s, ui::designRect(3855, 3630, 300, 255), UnitPoints);
    caption(u"備考"_s, ui::designRect(495, 5010, 945, 285), ControlPoints);
    ui::setControlArray(u"Option1"_s, {m_option1[0], m_option1[1]});
    m_option1[0]->setGeometry(ui::designRect(480, 4200, 6315, 270));
    m_option1[1]->setGeometry(ui::designRect(480, 4515, 5835, 270));
    m_command->setObjectName(u"Command"_s);
    m_command->setGeometry(ui::designRect(7395, 4455, 1065, 330));
    m_command1->setObjectName(u"Command1"_s);
    m_command1->setGeometry(ui::designRect(7380, 3900, 1065, 330));
    for (QWidget* control :
         {static_cast<QWidget*>(m_option1[0]), static_cast<QWidget*>(m_option1[1]),
          static_cast<QWidget*>(m_command), static_cast<QWidget*>(m_command1)})
        control->setFont(mincho(ControlPoints));
    m_command->setAutoDefault(false);
    m_command1->setAutoDefault(false);

    m_tbox->setObjectName(u"tbox"_s);
    QFont editorFont = m_tbox->font();
    editorFont.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
    editorFont.setPointSizeF(EditorPoints);
    m_tbox->setFont(editorFont);
    QPalette palette = m_tbox->palette();
    palette.setColor(QPalette::Base, ui::colorFromOle(EditorBackColour));
    m_tbox->setPalette(palette);
    resize(ui::TwipsSize{double(m_config.widthTwips), 5580}.toPixels(1, 1));
}

// The order also steers Enter in the boxes, since boxKey moves by tab index: from the remark,
// focus goes on towards the cancel button for estimates and the list for invoices.
void SeiMitPicker::setTabOrder() {
    QList<QWidget*> order{m_ebox[YearBox], m_ebox[MonthBox], m_ebox[DayBox], m_ebox[RemarkBox]};
    if (m_config.cancelAfterRemark)
        order << m_command1 << m_option1[1] << m_option1[0] << m_command << m_list;
    else
        order << m_list << m_command << m_option1[0] << m_option1[1] << m_command1;
    ui::setTabIndexes(order);
}

// Resets the picker for one client and document: the session's today in the date boxes, the first
// pattern, no remark. The columns and the two codes must be set before fillList, which builds rows
// for those columns and reads by those codes.
void SeiMitPicker::init(std::int32_t aCode, std::int32_t aDno) {
    m_list->setColumns(listPlan(m_config.dateCaption), m_app.session.gScale);
    const QDate today = m_app.session.today();
    m_ebox[YearBox]->setText(QString::number(today.year()));
    m_ebox[MonthBox]->setText(QString::number(today.month()));
    m_ebox[DayBox]->setText(QString::number(today.day()));
    m_ebox[RemarkBox]->clear();
    m_option1[0]->setChecked(true);
    m_aCode = aCode;
    m_aDno = aDno;
    pBiko.clear();
    fillList();
}

void SeiMitPicker::fillList() {
    db::Database& db = m_app.session.db();
    // The stored choices go as soon as the list is filled, so a cancelled picker leaves none from
    // an earlier run.
    clearPrintChoices(db);
    const QString closingDay = QString::number(TorSime(db, m_aCode));
    std::vector<QStringList> rows;
    for (const PickLine& line : readPickLines(db, m_config.kind, m_aCode, m_aDno)) {
        // A row starts marked and loses its mark when the line has a date or was printed. A line
        // dated 5 April 2024 shows "2024/04/05" unmarked; one neither dated nor printed keeps the
        // mark and an empty date.
        QStringList row{Mark,
                        QString::number(line.dno),
                        QString::number(line.deda),
                        line.category,
                        line.content,
                        {},
                        {},
                        closingDay};
        if (line.date.isValid()) {
            row[DateCol] = line.date.toString(u"yyyy/MM/dd"_s);
            row[MarkCol].clear();
        }
        if (line.printed) {
            row[PrintedCol] = u"印刷済"_s;
            row[MarkCol].clear();
        }
        rows.push_back(row);
    }
    // The editor lies over a cell of the old rows, so it is dismissed before they are replaced.
    m_tbox->dismiss();
    m_list->setDataRows(std::move(rows));
}

// Clicks on the heading or outside the rows do nothing. In a data row the mark column toggles, the
// date column opens the editor, and the other columns ignore the click.
void SeiMitPicker::clickList(int row, int col) {
    if (row < m_list->fixedRows() || row >= m_list->rows())
        return;
    if (col == MarkCol)
        m_list->setTextMatrix(row, col, m_list->textMatrix(row, col) == Mark ? QString() : Mark);
    else if (col == DateCol)
        placeEditor(row);
}

void SeiMitPicker::placeEditor(int row) {
    ui::setImeMode(*m_tbox, ui::ImeMode::Off);
    m_tbox->place(row, DateCol);
}

void SeiMitPicker::editorEnter(int row, const QString& text) {
    // An empty text or a date moves the editor one row down; anything else keeps it on the row for
    // correction. On the last row it stays as well: with a heading and four lines, Enter in row 4
    // places it on row 4 again.
    const bool movesOn = text.isEmpty() || parseTypedDate(text).has_value();
    placeEditor(movesOn && row < m_list->rows() - 1 ? row + 1 : row);
}

void SeiMitPicker::editorUp(int row) {
    // On the first data row the editor stays, as the heading lies above it.
    if (row > m_list->fixedRows())
        placeEditor(row - 1);
}

bool SeiMitPicker::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(m_ebox.begin(), m_ebox.end(), watched);
    if (found == m_ebox.end())
        return PlainKeysDialog::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const int index = static_cast<int>(found - m_ebox.begin());
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Up)
        return false;
    boxKey(index, key);
    // True ends the key here, so neither the box nor the dialog acts on it a second time.
    return true;
}

// The year needs a number other than 0 and the month 1 to 12. The day box tests the whole joined
// date, because whether a day exists depends on the other two. The remark takes anything.
bool SeiMitPicker::boxAccepts(int index) const {
    const QString text = m_ebox[static_cast<std::size_t>(index)]->text();
    switch (index) {
    case YearBox:
        return ValNum(text) != 0;
    case MonthBox:
        return ValNum(text) > 0 && ValNum(text) <= 12;
    case DayBox:
        return parseTypedDate(joinedDate(m_ebox)).has_value();
    default:
        return true;
    }
}

// Up goes back without any check, so a half-typed date does not hold the user. Enter on a refused
// value selects the text and stays. Both moves read the box's tab index, so setTabOrder must have
// listed the box.
void SeiMitPicker::boxKey(int index, int key) {
    ui::ShiftJisLineEdit& box = *m_ebox[static_cast<std::size_t>(index)];
    if (key == Qt::Key_Up) {
        box.cutToMaxBytes();
        ui::FocusPrev(*this, *ui::tabIndexOf(box));
        return;
    }
    if (!boxAccepts(index)) {
        box.selectAll();
        return;
    }
    box.cutToMaxBytes();
    ui::FocusNext(*this, *ui::tabIndexOf(box));
}

// A date typed in the editor and not yet entered counts, as Enter would
// take it: "印刷" takes no focus, so the editor is still open over its cell.
bool SeiMitPicker::applyTypedDate() {
    // An editor that is hidden or not over a data row has nothing to hand over, which counts as
    // success.
    if (!m_tbox->isVisibleTo(this) || m_tbox->row() < m_list->fixedRows())
        return true;
    const QString typed = m_tbox->text();
    // An emptied editor is accepted and clears the cell, so the line falls back on the date of the
    // boxes.
    if (!typed.isEmpty() && !parseTypedDate(typed))
        return false;
    m_list->setTextMatrix(m_tbox->row(), DateCol, typed);
    return true;
}

// Every marked line's date is empty (the date boxes' date) or a date.
bool SeiMitPicker::lineDatesAreDates() const {
    for (int row = m_list->fixedRows(); row < m_list->rows(); ++row) {
        const QString date = m_list->textMatrix(row, DateCol);
        // Unmarked lines are not tested, as they are not written.
        if (m_list->textMatrix(row, MarkCol) == Mark && !date.isEmpty() && !parseTypedDate(date))
            return false;
    }
    return true;
}

void SeiMitPicker::confirm() {
    const std::optional<QDate> boxDate = parseTypedDate(joinedDate(m_ebox));
    // The order matters: applyTypedDate puts the open editor's text into the list, and
    // lineDatesAreDates then checks the list with it. When the box date is wrong, the list is left
    // untouched.
    if (!boxDate || !applyTypedDate() || !lineDatesAreDates()) {
        m_app.ui.showAlert(m_config.invalidDateMessage);
        return;
    }
    const SeiMitLayout layout =
        m_option1[0]->isChecked() ? SeiMitLayout::Separate : SeiMitLayout::ExpensesInFee;
    std::vector<PrintChoice> choices;
    for (int row = m_list->fixedRows(); row < m_list->rows(); ++row) {
        if (m_list->textMatrix(row, MarkCol) != Mark)
            continue;
        // The numbers are read back from the cell texts. A line without a date takes that of the
        // boxes: with 2024/4/1 in them, an empty line gets 1 April 2024, while one showing
        // 2024/03/15 keeps its own.
        choices.push_back({static_cast<std::int32_t>(ValNum(m_list->textMatrix(row, DnoCol))),
                           static_cast<std::int16_t>(ValNum(m_list->textMatrix(row, EdaCol))),
                           parseTypedDate(m_list->textMatrix(row, DateCol)).value_or(*boxDate),
                           layout});
    }
    // With no line marked this passes an empty list, and the window still closes as accepted.
    writePrintChoices(m_app.session.db(), choices);
    accept();
}

void SeiMitPicker::copyList() {
    GridSelectAll(*m_list);
    GridToClip(m_app.ui, *m_list);
}

// The remark is taken however the window ends, the close box included.
void SeiMitPicker::done(int result) {
    // Cut before the text is read, so pBiko gets the shortened remark even when the user never
    // left the box by Enter or Up, the keys on which boxKey cuts it.
    ui::CutMaxLen(*m_ebox[RemarkBox]);
    pBiko = m_ebox[RemarkBox]->text();
    PlainKeysDialog::done(result);
}

void SeiMitPicker::changeEvent(QEvent* event) {
    PlainKeysDialog::changeEvent(event);
    // The event comes on losing activation too; only gaining it counts. Each time, the window goes
    // to the left edge of its screen and keeps its height on it.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().left(), y());
    if (!m_activated) {
        m_activated = true;
        // Taken once, at the first activation: the space around the list. At the estimate picker's
        // design size that is 9660 - 9225 = 435 twips across and 5580 - 3210 = 2370 down, held
        // here in pixels.
        m_margin = size() - m_list->size();
    }
}

void SeiMitPicker::resizeEvent(QResizeEvent* event) {
    PlainKeysDialog::resizeEvent(event);
    // Before the first activation m_margin is not yet measured, so earlier resizes leave the list
    // at its design size. Afterwards the list takes up the whole change in the window's size.
    if (m_activated)
        m_list->resize(size() - m_margin);
}

} // namespace kadrelo::output
