/*
 * Finds clients by any of six search boxes and lists them, with an on-screen pad that types into
 * one of the boxes. SearchClients tidies the two name texts, turns all six into m_listQuery and
 * lets ShowList read and show the rows; init goes through the same ShowList with a blank query.
 * m_padTarget, set whenever a box takes the focus, tells the pad and the clear button which box to
 * act on. eventFilter drives that tracking, the folding of the reading and the walk on Enter. A
 * taker for a newly registered client must be set after init, which drops it.
 */
#include "pickers/ui/HelpTor_frm.h"

#include "pickers/core/ClientSearch.h"
#include "pickers/core/KanaTextAction.h"
#include "pickers/ui/BoxTyping.h"
#include "pickers/ui/ClientRegisterLink.h"
#include "pickers/ui/KanaKeyPad.h"
#include "pickers/ui/QtKeyDelivery.h"
#include "platform/db/DbError.h"
#include "platform/text/Blanks.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Catalog.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// The Tor field each search box looks in, by SearchBox.
constexpr std::array<const char16_t*, 6> SearchedFields{u"Kana", u"Namae", u"Tel0",
                                                        u"Tel1", u"Tel2",  u"Keitai"};

// As many characters as the field holds Shift-JIS bytes: a text that fits
// the field is never cut, and a pasted text of any size cannot stall the
// search.
int searchBoxLength(HelpTor_frm::SearchBox box) {
    // SearchedFields is indexed by the enum value, so both must keep the same order: KeitaiBox is
    // 5 and gives "Keitai". Each name must be a field of Tor in the catalog, since the result is
    // dereferenced at once.
    return schema::findField(u"Tor", QStringView(SearchedFields[box]))->size;
}

QLabel* caption(QWidget& window, const QString& text, QRect place) {
    auto* label = new QLabel(text, &window);
    label->setGeometry(ui::placeShowingCaption(*label, place));
    return label;
}

QPushButton* button(QWidget& window, const QString& text, const QString& name) {
    auto* made = new QPushButton(text, &window);
    made->setObjectName(name);
    // Keeps the dialog from clicking a button when Enter is pressed in a search box, where Enter
    // only moves on.
    made->setAutoDefault(false);
    return made;
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

HelpTor_frm::HelpTor_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app, pickers::cursorBoxPickerSettings(), parent),
      m_pad(new pickers::KanaKeyPad(this)), m_clearButton(button(*this, u"クリア"_s, u"ClrBtn"_s)),
      m_searchButton(button(*this, u"さがす"_s, u"Btn"_s)),
      m_registerButton(button(*this, u"新規登録"_s, u"Btn"_s)), m_kanaLock([] { return false; }),
      m_delivery(std::make_unique<pickers::QtKeyDelivery>()) {
    setObjectName(windowClassName());
    setWindowTitle(u"さがす"_s);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setMaxLength(searchBoxLength(static_cast<SearchBox>(i)));
        m_boxes[i]->installEventFilter(this);
    }
    m_boxes[KanaBox]->setObjectName(u"KensakuKana"_s);
    m_boxes[NameBox]->setObjectName(u"KensakuKanji"_s);
    ui::setControlArray(u"KensakuTel"_s, {m_boxes[Tel0Box], m_boxes[Tel1Box], m_boxes[Tel2Box]});
    m_boxes[KeitaiBox]->setObjectName(u"KensakuKeitai"_s);
    ui::setImeMode(*m_boxes[KanaBox], ui::ImeMode::HalfKatakana);
    ui::setImeMode(*m_boxes[NameBox], ui::ImeMode::Hiragana);
    for (const SearchBox box : {Tel0Box, Tel1Box, Tel2Box, KeitaiBox})
        ui::setImeMode(*m_boxes[box], ui::ImeMode::Off);
    ui::setControlArray(u"Btn"_s, {m_searchButton, m_registerButton});
    // The buttons are watched too, because enterPressed turns Enter on a focused button into a
    // click.
    for (QPushButton* pushButton : {m_clearButton, m_searchButton, m_registerButton})
        pushButton->installEventFilter(this);
    list().setFocusPolicy(Qt::StrongFocus);
    ui::setTabIndexes({m_boxes[KanaBox], m_boxes[NameBox], m_boxes[Tel0Box], m_boxes[Tel1Box],
                       m_boxes[KeitaiBox], m_boxes[Tel2Box], m_clearButton, m_searchButton, &list(),
                       m_registerButton});
    layOut();

    connect(m_searchButton, &QPushButton::clicked, this, &HelpTor_frm::SearchClients);
    connect(m_clearButton, &QPushButton::clicked, this, &HelpTor_frm::ClrBtn_Click);
    connect(m_registerButton, &QPushButton::clicked, this, &HelpTor_frm::registerNewClient);
    connect(m_pad, &pickers::KanaKeyPad::keyClicked, this, &HelpTor_frm::sKana_Click);
}

// Defined here because the header only declares KeyDelivery, and the unique_ptr needs the complete
// type to delete it.
HelpTor_frm::~HelpTor_frm() = default;

QString HelpTor_frm::windowClassName() {
    return u"HelpTor_frm"_s;
}

void HelpTor_frm::layOut() {
    // The window keeps its design size; only the list's columns follow the
    // screen scale.
    resize(ui::designRect(0, 0, 11100, 8580).size());
    // Only the position is set; the pad keeps its own size.
    m_pad->move(ui::designRect(135, 105, 0, 0).topLeft());
    const QList<QWidget*> captions = {
        caption(*this, u"ﾌﾘｶﾞﾅ"_s, ui::designRect(5445, 195, 1140, 285)),
        m_kindCaption = caption(*this, u"名前（漢字）"_s, ui::designRect(5445, 600, 1140, 285)),
        caption(*this, u"TEL"_s, ui::designRect(5430, 990, 1140, 285)),
        caption(*this, u"携帯"_s, ui::designRect(5430, 1365, 1140, 285)),
    };
    ui::setControlArray(u"iCaption"_s, captions);
    m_boxes[KanaBox]->setGeometry(ui::designRect(6645, 195, 2385, 315));
    m_boxes[NameBox]->setGeometry(ui::designRect(6645, 585, 3105, 315));
    m_boxes[Tel0Box]->setGeometry(ui::designRect(6645, 975, 600, 315));
    m_boxes[Tel1Box]->setGeometry(ui::designRect(7305, 975, 600, 315));
    m_boxes[Tel2Box]->setGeometry(ui::designRect(7950, 975, 600, 315));
    m_boxes[KeitaiBox]->setGeometry(ui::designRect(6645, 1350, 1605, 315));
    m_clearButton->setGeometry(ui::designRect(9645, 1455, 1065, 375));
    m_searchButton->setGeometry(ui::designRect(9645, 1980, 1065, 375));
    list().setGeometry(ui::designRect(135, 2520, 10845, 5565));
    message().setGeometry(ui::designRect(525, 8130, 3705, 285));
    m_registerButton->setGeometry(ui::designRect(7065, 8130, 1740, 375));
}

// A DbError from ShowList goes on to the caller here; SearchClients catches its own.
void HelpTor_frm::init(const QString& aState, const QString&) {
    for (QLineEdit* box : m_boxes)
        box->clear();
    resetForInit();
    m_registeredTaker = {};
    m_listQuery = {};
    list().setRows(0);
    if (aState == u"Tor"_s)
        m_kindCaption->setText(u"得意先"_s);
    ShowList();
}

void HelpTor_frm::SearchClients() {
    // The tidied texts are written back, so the boxes show what is really searched for. The phone
    // and mobile texts are passed on as typed.
    m_boxes[KanaBox]->setText(trimBlanks(pickers::foldReading(m_boxes[KanaBox]->text())));
    m_boxes[NameBox]->setText(trimBlanks(m_boxes[NameBox]->text()));
    m_listQuery = pickers::clientSearchQuery(
        {m_boxes[KanaBox]->text(),
         m_boxes[NameBox]->text(),
         {m_boxes[Tel0Box]->text(), m_boxes[Tel1Box]->text(), m_boxes[Tel2Box]->text()},
         m_boxes[KeitaiBox]->text()});
    // ShowList empties the grid before it queries, so a failed search cannot leave the clients of
    // the previous one on show.
    try {
        ShowList();
    } catch (const db::DbError& error) {
        // The search is abandoned; the list stays empty.
        ShowAlert(app().ui, error.description());
        return;
    }
    cursorToFirstRow();
}

void HelpTor_frm::ClrBtn_Click() {
    for (QLineEdit* box : m_boxes)
        box->clear();
    if (ui::GridCellEditor* cursor = cursorBox())
        cursor->dismiss();
    list().setRows(0);
    // Clicking the button does not change m_padTarget, since boxFocused runs for the search boxes
    // alone.
    ui::FocusSelect(*m_boxes[m_padTarget]);
}

void HelpTor_frm::registerNewClient() {
    // The register's client goes to the receiver of this opening, however
    // often the picker is opened again before the register saves it.
    RegisteredClientTaker taker = std::exchange(m_registeredTaker, {});
    if (ui::GridCellEditor* cursor = cursorBox())
        cursor->dismiss();
    // The picker is closed before the register opens. The callback below holds its own copy of the
    // taker and uses nothing of this window.
    done(QDialog::Rejected);
    pickers::ClientRegisterLink::open(app().windows, [taker](const QString& code) {
        // The receiver is a QPointer and turns null when the object is destroyed, so a late save
        // is then dropped. The same test covers an opening for which no taker was set.
        if (taker.receiver && taker.take)
            taker.take(code);
    });
}

// The target box decides what a key means: the same index becomes a text action for the reading
// box, another for the phone boxes, and keystrokes for the name box.
void HelpTor_frm::sKana_Click(int index) {
    QLineEdit& box = *m_boxes[m_padTarget];
    switch (m_padTarget) {
    case KanaBox:
        pickers::applyTextAction(*m_delivery, box,
                                 pickers::textActionOf(index, pickers::TextTarget::Reading));
        break;
    case NameBox: {
        // Pending events (a focus change among them) run before the kana
        // lock is read; the strokes still go to the name box.
        QCoreApplication::processEvents();
        // Read once for all three uses below, so that the pad's display, the generated strokes and
        // their delivery agree even if the lock is switched meanwhile.
        const pickers::KanaInput input = kanaInput();
        m_pad->showInput(input);
        pickers::sendToBox(*m_delivery, box, m_strokes.strokes(index, input), input);
        break;
    }
    case Tel0Box:
    case Tel1Box:
    case Tel2Box:
    case KeitaiBox:
        pickers::applyTextAction(*m_delivery, box,
                                 pickers::textActionOf(index, pickers::TextTarget::PhoneDigits));
        break;
    }
}

void HelpTor_frm::setRegisteredClientTaker(QObject& receiver, ClientCodeTaker take) {
    m_registeredTaker = {&receiver, std::move(take)};
}

// The delivery must not be null, because sKana_Click dereferences it. The former one is destroyed
// here.
void HelpTor_frm::setKeyDelivery(std::unique_ptr<pickers::KeyDelivery> delivery) {
    m_delivery = std::move(delivery);
}

QWidget* HelpTor_frm::upTarget() const {
    return m_boxes[KanaBox];
}

// Column 2 is returned as the sub value for a click only; after Enter the sub value is what the
// base class left.
void HelpTor_frm::takePick(int row, bool byClick) {
    PickerDialog::takePick(row, byClick);
    if (byClick)
        setReceiveValueSub(list().textMatrix(row, 2));
}

// Focus events are only observed and still reach the widget. Folding on FocusOut covers every way
// of leaving the reading box, Tab and mouse included. A key press is consumed only if it is Enter
// and enterPressed has acted on it.
bool HelpTor_frm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        for (std::size_t box = 0; box < m_boxes.size(); ++box) {
            if (watched == m_boxes[box])
                boxFocused(static_cast<SearchBox>(box));
        }
        break;
    case QEvent::FocusOut:
        if (watched == m_boxes[KanaBox])
            foldReadingBox();
        break;
    case QEvent::KeyPress:
        if (isEnter(*static_cast<QKeyEvent*>(event)) && enterPressed(watched))
            return true;
        break;
    default:
        break;
    }
    return PickerDialog::eventFilter(watched, event);
}

// Needs m_listQuery to be set first. The cursor box is dismissed before the rows under it go, and
// if nothing is found the grid stays at zero rows with its columns untouched.
void HelpTor_frm::ShowList() {
    if (ui::GridCellEditor* cursor = cursorBox())
        cursor->dismiss();
    list().setRows(0);
    std::vector<QStringList> rows = pickers::clientRows(app().session.db(), m_listQuery);
    if (rows.empty())
        return;
    list().setColumns(pickers::clientListColumns(), app().session.gScale);
    list().setDataRows(std::move(rows));
}

// The phone boxes take digits however the kana lock stands, so for them the pad's input display is
// left as it was.
void HelpTor_frm::boxFocused(SearchBox box) {
    m_padTarget = box;
    m_pad->enableEditingKeys(box == NameBox);
    if (box == KanaBox || box == NameBox)
        m_pad->showInput(kanaInput());
}

// Returns true when Enter has been used up, so neither the widget nor the base class sees the key.
// For any other watched object it returns false and the base class decides.
bool HelpTor_frm::enterPressed(QObject* watched) {
    if (watched == m_boxes[KanaBox]) {
        foldReadingBox();
        ui::FocusSelect(*m_boxes[NameBox]);
    } else if (watched == m_boxes[NameBox]) {
        ui::FocusSelect(*m_boxes[Tel0Box]);
    } else if (watched == m_boxes[Tel0Box]) {
        ui::FocusSelect(*m_boxes[Tel1Box]);
    } else if (watched == m_boxes[Tel1Box]) {
        ui::FocusSelect(*m_boxes[Tel2Box]);
    } else if (watched == m_boxes[Tel2Box]) {
        ui::FocusSelect(*m_boxes[KeitaiBox]);
    } else if (watched == m_boxes[KeitaiBox]) {
        m_searchButton->setFocus();
    } else if (auto* pushButton = qobject_cast<QPushButton*>(watched)) {
        // A focused button answers Enter as a click.
        pushButton->click();
    } else {
        return false;
    }
    return true;
}

// Runs on Enter and on loss of focus, so a text is often folded twice. An empty box is skipped; on
// a filled one setText also moves the cursor to the end and clears the undo history.
void HelpTor_frm::foldReadingBox() {
    QLineEdit& box = *m_boxes[KanaBox];
    if (!box.text().isEmpty())
        box.setText(pickers::foldReading(box.text()));
}

// The lock is asked anew at each call and not cached, so a change shows at the next focus or pad
// click. The function set as m_kanaLock must be callable, as an empty one would throw.
pickers::KanaInput HelpTor_frm::kanaInput() const {
    return pickers::kanaInputOf(m_kanaLock());
}

} // namespace kadrelo
