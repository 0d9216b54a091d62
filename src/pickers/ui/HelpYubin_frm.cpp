/*
 * Searches postal codes by three texts and keeps the cell texts of the row the user picks.
 * Btn_Click passes the boxes to searchZip and gives the result to fill, which rebuilds the grid
 * below its header row. takePick copies the chosen row into m_picked, and pickedValue hands those
 * texts out only while receiveFlg() is true. The event filter moves Enter through the boxes to the
 * search button and makes a clickable control of the clear label.
 */
#include "pickers/ui/HelpYubin_frm.h"

#include "platform/text/Blanks.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int SearchBoxLength = 30;

// Starts from the shared cursor box settings and changes three of them. headerRows has to agree
// with the one row that init and fill keep for SetZipHeader.
pickers::PickerSettings yubinSettings() {
    pickers::PickerSettings settings = pickers::cursorBoxPickerSettings();
    settings.enterOnGridPicks = true;
    settings.upLeavesGrid = false;
    settings.headerRows = 1;
    return settings;
}

QLineEdit* searchBox(QWidget& window, const QString& name) {
    auto* box = new QLineEdit(&window);
    box->setObjectName(name);
    box->setMaxLength(SearchBoxLength);
    return box;
}

QLabel* caption(QWidget& window, const QString& text, QRect place) {
    auto* label = new QLabel(text, &window);
    label->setObjectName(u"iCaption"_s);
    label->setGeometry(ui::placeShowingCaption(*label, place));
    return label;
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

HelpYubin_frm::HelpYubin_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app, yubinSettings(), parent), m_yubin(searchBox(*this, u"Yubinkensaku"_s)),
      m_city(searchBox(*this, u"kensaku"_s)), m_town(searchBox(*this, u"machikensaku"_s)),
      m_searchButton(new QPushButton(u"さがす"_s, this)),
      m_clearLabel(new QLabel(u"クリア"_s, this)) {
    setObjectName(windowClassName());
    setWindowTitle(u"さがす"_s);
    setFont(ui::designFont(11.25));
    // Keys reach this box as typed, without passing through an input method's conversion; the
    // other two boxes keep theirs for Japanese text.
    m_yubin->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_searchButton->setObjectName(u"Btn"_s);
    // Enter is handled in boxKey; as an auto-default button this one could also be clicked by
    // Enter in a box.
    m_searchButton->setAutoDefault(false);
    m_clearLabel->setObjectName(u"ClrBtn"_s);
    m_clearLabel->setFont(ui::designFont(8.25));
    m_clearLabel->setStyleSheet(u"color: #404040"_s);
    m_clearLabel->setAlignment(Qt::AlignCenter);
    m_clearLabel->setCursor(Qt::PointingHandCursor);
    list().setFocusPolicy(Qt::StrongFocus);
    ui::setTabIndexes({m_yubin, m_city, m_town, m_searchButton, &list()});

    // The window keeps its design size; only the list's columns follow the
    // screen scale.
    resize(ui::designRect(0, 0, 5820, 7110).size());
    caption(*this, u"〒検索"_s, ui::designRect(240, 240, 1200, 330));
    caption(*this, u"区市郡検索"_s, ui::designRect(240, 660, 1200, 330));
    caption(*this, u"町検索"_s, ui::designRect(240, 1080, 1200, 330));
    m_yubin->setGeometry(ui::designRect(1500, 240, 2400, 330));
    m_city->setGeometry(ui::designRect(1500, 660, 3960, 330));
    m_town->setGeometry(ui::designRect(1500, 1080, 3960, 330));
    m_clearLabel->setGeometry(ui::designRect(3240, 1500, 900, 390));
    m_searchButton->setGeometry(ui::designRect(4260, 1500, 1200, 390));
    list().setGeometry(ui::designRect(120, 2010, 5580, 4560));
    message().setGeometry(ui::designRect(120, 6690, 5000, 300));

    // The casts give the braced list a single element type, without which the loop would not
    // compile for this mix of widget pointers.
    for (QObject* watched : {static_cast<QObject*>(m_yubin), static_cast<QObject*>(m_city),
                             static_cast<QObject*>(m_town), static_cast<QObject*>(m_searchButton),
                             static_cast<QObject*>(m_clearLabel)})
        watched->installEventFilter(this);
    connect(m_searchButton, &QPushButton::clicked, this, &HelpYubin_frm::Btn_Click);
    SetZipHeader();
}

QString HelpYubin_frm::windowClassName() {
    return u"HelpYubin_frm"_s;
}

// Runs no search: one row is kept for the header and the list stays empty until Btn_Click.
void HelpYubin_frm::init() {
    clearBoxes();
    hideCursorBox();
    list().setRows(1);
    SetZipHeader();
}

// Without a result fill is skipped, so the list of the previous search stays and the cursor
// returns to its first row. A result that holds no rows would still go through fill and leave just
// the header.
void HelpYubin_frm::Btn_Click() {
    if (const pickers::ZipSearchResult found =
            pickers::searchZip(app().session.db(), m_yubin->text(), m_city->text(), m_town->text()))
        fill(*found);
    cursorToFirstRow();
    // Before the window is shown the cursor box cannot take the focus; the
    // window then opens with the focus at the start of its tab order.
    if (!isVisible())
        m_yubin->setFocus();
}

QWidget* HelpYubin_frm::upTarget() const {
    return m_yubin;
}

// Entries follow the column order that fill writes: entry 0 is yubin, entry 1 is ken, and so on.
// The texts are copied, so a later search that refills the grid does not change the pick.
void HelpYubin_frm::takePick(int row, bool) {
    for (int col = 0; col < static_cast<int>(m_picked.size()); ++col)
        m_picked[static_cast<std::size_t>(col)] = trimBlanks(list().textMatrix(row, col));
}

bool HelpYubin_frm::event(QEvent* event) {
    // No activation handling of its own: the window stays where it was put
    // and the cursor where the last search left it.
    if (event->type() == QEvent::WindowActivate)
        return QDialog::event(event);
    return PickerDialog::event(event);
}

// A click on the label empties the boxes and returns to the first one, but leaves the list as it
// is, unlike init.
bool HelpYubin_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && boxKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease && watched == m_clearLabel &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clearBoxes();
        ui::FocusSelect(*m_yubin);
        return true;
    }
    return PickerDialog::eventFilter(watched, event);
}

// The index is not checked against the array, so it must name an existing entry. Without a pick
// the result is a null string.
QString HelpYubin_frm::pickedValue(int index) const {
    return receiveFlg() ? m_picked[static_cast<std::size_t>(index)] : QString();
}

// At scale 1 the widths add up to 1000 + 930 + 1500 + 1670 = 5100 twips, while the list is 5580
// wide. A column can therefore grow by at most 480 before the columns outgrow the list.
void HelpYubin_frm::SetZipHeader() {
    using ui::GridAlignment;
    // The prefecture column holds four characters ("神奈川県") in the window's
    // font; the town column gives up that room.
    list().setColumns({{1000, GridAlignment::Left, u"〒"_s},
                       {930, GridAlignment::Left, u"県"_s},
                       {1500, GridAlignment::Left, u"区･市･郡"_s},
                       {1670, GridAlignment::Left, u"町名"_s}},
                      app().session.gScale);
}

// The cursor box is hidden before its row disappears. Each row's texts must stay in the column
// order of SetZipHeader, which takePick relies on as well.
void HelpYubin_frm::fill(const std::vector<pickers::ZipRow>& rows) {
    hideCursorBox();
    list().setRows(1);
    SetZipHeader();
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const pickers::ZipRow& row : rows)
        texts.push_back({row.yubin, row.ken, row.kuSiGun, row.machi});
    list().setDataRows(std::move(texts));
}

void HelpYubin_frm::clearBoxes() {
    m_yubin->clear();
    m_city->clear();
    m_town->clear();
}

// From the first box three presses of Enter lead to the button and the fourth starts the search.
// The clear label is watched too but has no step here, so its keys go on to the base class.
bool HelpYubin_frm::boxKey(QObject* watched, const QKeyEvent& key) {
    if (!isEnter(key))
        return false;
    if (watched == m_yubin)
        m_city->setFocus();
    else if (watched == m_city)
        m_town->setFocus();
    else if (watched == m_town)
        m_searchButton->setFocus();
    else if (watched == m_searchButton)
        m_searchButton->click();
    else
        return false;
    return true;
}

} // namespace kadrelo
