/*
 * Runs the typing, focus moves and proposed figures of the intake tab's boxes and combos. The
 * constructor hands the window's focus guard its rules, which are called back as the focus comes
 * and goes, while enter and key take the window's keystrokes and return false for what they leave
 * to it. Figures start from a fresh snapshot made by entry, which the core functions turn into
 * texts to write back. Between calls only the loaded staff list and the content shown on entering
 * its combo are remembered. The rules capture this object, so it must live as long as the guard
 * can call them.
 */
#include "chart/ui/IntakeFields.h"

#include "chart/core/IntakeEntryRules.h"
#include "platform/text/DateSlashAid.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/FocusGuard.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/Session.h"
#include "startup/ui/Combos.h"
#include "startup/ui/Dialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

// The intake fields in their tab order; a field's place in it decides which
// fields must be filled before it.
enum Position {
    // The order carries meaning: setRules takes positions up to DayPos as the date boxes, and
    // firstToFill takes those from YearsPos on as needing all three combos.
    YearPos = 1,
    MonthPos,
    DayPos,
    StaffPos,
    CategoryPos,
    ContentPos,
    YearsPos,
    MonthsPos,
    ValidFromPos,
    ValidToPos,
    FeePos,
    TaxPos,
    RetainerPos,
    ContractPos,
};

// The advances and total boxes have no position, so setRules gives them no rule. The combos are
// missing because their position is computed from the combo's own number.
constexpr std::pair<IntakeBox, Position> BoxPositions[] = {
    {YearBox, YearPos},         {MonthBox, MonthPos},       {DayBox, DayPos},
    {YearsBox, YearsPos},       {MonthsBox, MonthsPos},     {ValidFromBox, ValidFromPos},
    {ValidToBox, ValidToPos},   {FeeBox, FeePos},           {TaxBox, TaxPos},
    {RetainerBox, RetainerPos}, {ContractBox, ContractPos},
};

const QString& leavingMessage(IntakeCombo combo) {
    // Indexed by the combo's number, so the texts must stay in the order staff, category, content.
    static const QString messages[] = {u"取扱を選択して下さい。"_s, u"業務分類を選択して下さい。"_s,
                                       u"業務内容を選択して下さい。"_s};
    return messages[combo];
}

QStringList itemTexts(const QComboBox& combo) {
    // The texts keep the item order, so an index found in this list can be used as a combo index.
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Chooses the item while the box keeps the text as typed.
void chooseKeepingText(QComboBox& combo, int index, const QString& typed) {
    // The order matters: setCurrentIndex overwrites the edit text with the item's text, or empties
    // it for -1, so the typed text has to be put back afterwards.
    combo.setCurrentIndex(index);
    combo.setEditText(typed);
}

} // namespace

IntakeFields::IntakeFields(const CarteScreen& screen, Session& session, ui::UiServices& ui,
                           ui::FocusGuard& guard, Hooks hooks, QObject* parent)
    : QObject(parent), m_screen(screen), m_session(session), m_ui(ui), m_guard(guard),
      m_hooks(std::move(hooks)) {
    // Both combos must be editable, since a combo that is not has no line edit to connect to. Qt's
    // completer is taken off because comboTyped does the matching and would compete with it for
    // the text.
    for (const IntakeCombo combo : {CategoryCombo, ContentCombo}) {
        QComboBox& box = *m_screen.ucbox[combo];
        box.setCompleter(nullptr);
        connect(box.lineEdit(), &QLineEdit::textEdited, this,
                [this, combo](const QString& typed) { comboTyped(combo, typed); });
    }
    // textEdited reports the user's typing only. The setText calls in show and validityTyped do
    // not emit it, so they cannot start this handler again.
    for (const IntakeBox box : {ValidFromBox, ValidToBox}) {
        connect(m_screen.uebox[box], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { validityTyped(box, text); });
    }
    setRules();
}

// Boxes give their raw text, checked by whoever uses the entry; combos give their item number,
// where 0 is handled as no choice by show and fillContents.
IntakeEntry IntakeFields::entry() const {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    IntakeEntry e;
    e.year = u[YearBox]->text();
    e.month = u[MonthBox]->text();
    e.day = u[DayBox]->text();
    e.staff = ui::CboData(*c[StaffCombo]);
    e.category = ui::CboData(*c[CategoryCombo]);
    e.contentItem = ui::CboData(*c[ContentCombo]);
    e.years = u[YearsBox]->text();
    e.months = u[MonthsBox]->text();
    e.validFrom = u[ValidFromBox]->text();
    e.validTo = u[ValidToBox]->text();
    e.fee = u[FeeBox]->text();
    e.tax = u[TaxBox]->text();
    e.advances = u[AdvancesBox]->text();
    e.total = u[TotalBox]->text();
    e.retainer = u[RetainerBox]->text();
    e.contract = u[ContractBox]->text();
    return e;
}

void IntakeFields::show(const IntakeEntry& e) {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    u[YearBox]->setText(e.year);
    u[MonthBox]->setText(e.month);
    u[DayBox]->setText(e.day);
    ui::CboSetData(*c[StaffCombo], e.staff);
    ui::CboSetData(*c[CategoryCombo], e.category);
    // The contents belong to the category, so the list has to be filled before a content item can
    // be selected in it.
    fillContents(e.category, ContentOrder::ByUse);
    ui::CboSetData(*c[ContentCombo], e.contentItem);
    // For 0 the edit text is emptied explicitly, so the combo looks unfilled and comboChosen
    // rejects it whatever its index.
    if (e.contentItem == 0)
        c[ContentCombo]->setEditText(QString());
    if (e.category == 0)
        c[CategoryCombo]->setEditText(QString());
    u[YearsBox]->setText(e.years);
    u[MonthsBox]->setText(e.months);
    u[ValidFromBox]->setText(e.validFrom);
    u[ValidToBox]->setText(e.validTo);
    u[FeeBox]->setText(e.fee);
    u[TaxBox]->setText(e.tax);
    u[AdvancesBox]->setText(e.advances);
    u[TotalBox]->setText(e.total);
    u[RetainerBox]->setText(e.retainer);
    u[ContractBox]->setText(e.contract);
}

void IntakeFields::useStaffList(StaffList list) {
    // The count is tested as well because m_staffList already says New before anything has been
    // loaded; without it the first request for that list would leave the combo empty.
    if (list == m_staffList && m_screen.ucbox[StaffCombo]->count() > 0)
        return;
    ComboFillItems(*m_screen.ucbox[StaffCombo], staffItems(m_session.db(), list));
    m_staffList = list;
}

void IntakeFields::chooseFirstStaff() {
    // With an empty list the index is -1, so firstToFill keeps sending the user to the staff
    // combo.
    m_screen.ucbox[StaffCombo]->setCurrentIndex(m_screen.ucbox[StaffCombo]->count() > 0 ? 0 : -1);
}

void IntakeFields::chooseStaff(std::int32_t code) {
    ui::CboSetData(*m_screen.ucbox[StaffCombo], code);
}

void IntakeFields::fillCategories() {
    ComboFillItems(*m_screen.ucbox[CategoryCombo], categoryItems(m_session.db()));
}

void IntakeFields::fillContents(std::int32_t bcode, ContentOrder order) {
    QComboBox& combo = *m_screen.ucbox[ContentCombo];
    // Without a category there is nothing to look up, so old items are removed and cannot be
    // chosen under no category.
    if (bcode == 0)
        ui::ComboClear(combo);
    else
        ComboFillItems(combo, contentItems(m_session.db(), bcode, order));
}

void IntakeFields::setRules() {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    m_guard.setChangeHandler([this] { m_hooks.changed(); });

    for (const auto& [box, position] : BoxPositions) {
        ui::FieldRule rule;
        // The redirect is evaluated by the guard when it needs it, not now, so it follows the
        // client and texts of that moment.
        rule.redirect = [this, position = position] { return firstToFill(position); };
        if (position <= DayPos) {
            // Each date box is judged by the whole date, not only by its own text: a good month is
            // still refused while the day beside it makes no date.
            rule.mayLeave = [this, box = box] {
                return !m_screen.uebox[box]->text().trimmed().isEmpty() && dateBoxesHoldDate();
            };
            rule.askToStay = [this] { return askToStay(u"受付日を入れて下さい。"_s); };
            rule.abandoned = [this] { m_hooks.abandon(); };
        }
        // Only fee, tax, retainer and contract are changed by refusingLetters; the date, term and
        // validity boxes pass through with the rule built here.
        m_guard.setRule(*u[box], refusingLetters(box, std::move(rule)));
    }

    for (const IntakeCombo combo : {StaffCombo, CategoryCombo, ContentCombo}) {
        ui::FieldRule rule;
        // The combo numbers run in step with the positions: the category combo is 1, and StaffPos
        // 4 + 1 gives CategoryPos 5.
        rule.redirect = [this, combo] { return firstToFill(StaffPos + static_cast<int>(combo)); };
        rule.entered = [this, combo] { comboEntered(combo); };
        rule.mayLeave = [this, combo] { return comboChosen(combo); };
        rule.askToStay = [this, combo] { return askToStay(leavingMessage(combo)); };
        rule.abandoned = [this] { m_hooks.abandon(); };
        // Only the content has figures attached, so it alone needs work once it is left.
        if (combo == ContentCombo)
            rule.left = [this] { contentLeft(); };
        m_guard.setRule(*c[combo], std::move(rule));
    }

    // The tax is proposed on entry, before its text is remembered.
    ui::FieldRule tax;
    tax.redirect = [this] { return firstToFill(TaxPos); };
    // With no proposal the box keeps its text, so a tax already there is not wiped by passing
    // through.
    tax.entered = [this] {
        if (const std::optional<QString> proposed = taxOnEntering(m_session, entry()))
            m_screen.uebox[TaxBox]->setText(*proposed);
    };
    // The loop has already given the tax box a plain rule; this call has to come after it for the
    // proposal on entry to count. The contract box below is handled the same way.
    m_guard.setRule(*u[TaxBox], refusingLetters(TaxBox, std::move(tax)));

    ui::FieldRule contract;
    contract.redirect = [this] { return firstToFill(ContractPos); };
    // The contract is the last position, so leaving it leads to the write button, the same place
    // Enter goes.
    contract.leaveTo = m_screen.cmdUTuika;
    m_guard.setRule(*u[ContractBox], refusingLetters(ContractBox, std::move(contract)));
}

// An amount box holding a text that is not a number is not left: its
// caption's message, and the text stays for the user to mend.
ui::FieldRule IntakeFields::refusingLetters(IntakeBox box, ui::FieldRule rule) {
    const std::optional<IntakeAmount> amount = amountOfBox(box);
    if (!amount)
        return rule;
    // Replaces the leaving check and its question but keeps the redirect, entered and leaveTo
    // parts the caller has set.
    rule.mayLeave = [this, box] { return TypedNumber(m_screen.uebox[box]->text()).has_value(); };
    rule.askToStay = [this, amount] {
        ShowAlert(m_ui, amountRefusal(amountCaption(*amount)));
        // There is no choice to give up here, unlike the questions with 終了: the answer is to stay
        // every time.
        return true;
    };
    return rule;
}

std::optional<IntakeAmount> IntakeFields::amountOfBox(IntakeBox box) {
    switch (box) {
    case FeeBox:
        return IntakeAmount::Fee;
    case TaxBox:
        return IntakeAmount::Tax;
    case RetainerBox:
        return IntakeAmount::Retainer;
    case ContractBox:
        return IntakeAmount::Contract;
    // Advances and total end here too, so no number check is attached to them.
    default:
        return std::nullopt;
    }
}

QWidget* IntakeFields::boxOf(IntakeAmount amount) const {
    switch (amount) {
    case IntakeAmount::Fee:
        return m_screen.uebox[FeeBox];
    case IntakeAmount::Tax:
        return m_screen.uebox[TaxBox];
    case IntakeAmount::Advances:
        return m_screen.uebox[AdvancesBox];
    case IntakeAmount::Retainer:
        return m_screen.uebox[RetainerBox];
    case IntakeAmount::Contract:
        // The contract box is returned after the switch, which gives the function a result on
        // every path.
        break;
    }
    return m_screen.uebox[ContractBox];
}

// Where the focus goes instead of the field at `position`: the client code
// while no client is shown, the month box while the month is wrong, the
// day box while the date boxes hold no date, and the combos in their order.
QWidget* IntakeFields::firstToFill(int position) const {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    // Checked before everything else, so that without a client every guarded field leads back to
    // the code box.
    if (m_hooks.client() == 0)
        return m_screen.code;
    const double month = ValNum(u[MonthBox]->text());
    // The three combos are left out of the month check. With month 13 the years box (position 7)
    // sends the user to the month, while the category combo looks only at the staff.
    const bool boxAfterDate = position == DayPos || position >= YearsPos;
    if (boxAfterDate && (month < 1 || month > 12))
        return u[MonthBox];
    switch (position) {
    case StaffPos: {
        // A date still being typed does not block the staff combo; only three filled boxes that
        // make no date lead back to the day.
        const bool allTyped = !u[YearBox]->text().isEmpty() && !u[MonthBox]->text().isEmpty() &&
                              !u[DayBox]->text().isEmpty();
        return allTyped && !dateBoxesHoldDate() ? u[DayBox] : nullptr;
    }
    case CategoryPos:
        return c[StaffCombo]->currentIndex() < 0 ? c[StaffCombo] : nullptr;
    case ContentPos:
        return c[CategoryCombo]->currentIndex() < 0 ? c[CategoryCombo] : nullptr;
    default:
        break;
    }
    // From the years box on, the first combo without a valid choice gets the focus, so gaps are
    // closed in tab order.
    if (position >= YearsPos) {
        for (const IntakeCombo combo : {StaffCombo, CategoryCombo, ContentCombo}) {
            if (!comboChosen(combo))
                return c[combo];
        }
    }
    return nullptr;
}

bool IntakeFields::comboChosen(IntakeCombo combo) const {
    const QComboBox& box = *m_screen.ucbox[combo];
    // Both tests are needed: clearing the edit text can leave an index behind, and typed text can
    // stand there with no item matched.
    return !box.currentText().isEmpty() && box.currentIndex() >= 0;
}

bool IntakeFields::dateBoxesHoldDate() const {
    return entry().date().has_value();
}

bool IntakeFields::amountFits(IntakeBox box) const {
    // Used by Enter only; the guard's leaving check goes through TypedNumber instead, so a change
    // to one does not alter the other.
    return amountOf(m_screen.uebox[box]->text()).has_value();
}

void IntakeFields::comboEntered(IntakeCombo combo) {
    QComboBox& box = *m_screen.ucbox[combo];
    if (combo == CategoryCombo && box.currentText().isEmpty()) {
        // An emptied edit text may still have an item behind it; dropping the index keeps the old
        // category from counting. The content popup is closed first so that two lists are not open
        // together.
        box.setCurrentIndex(-1);
        m_screen.ucbox[ContentCombo]->hidePopup();
        box.showPopup();
    }
    if (combo != ContentCombo)
        return;
    const std::int32_t bcode = ui::CboData(*m_screen.ucbox[CategoryCombo]);
    // Remembered before any refill below, because contentLeft compares with what the user found
    // here, not with a list rebuilt since.
    m_contentOnEntry = ContentKey::fromItem(bcode, ui::CboData(box));
    if (bcode == 0) {
        ui::ComboClear(box);
        box.hidePopup();
    } else if (box.currentText().isEmpty()) {
        // An empty combo offers its list in order of use; typing switches it to order of name
        // through comboTyped.
        fillContents(bcode, ContentOrder::ByUse);
        box.showPopup();
    } else if (box.currentIndex() >= 0) {
        const ContentKey shown = ContentKey::fromItem(bcode, ui::CboData(box));
        // The item shown may be gone from the database since the list was filled. Then the list is
        // reloaded and the text emptied, so the user has to choose again before moving on.
        if (!BNaiyoExists(m_session.db(), shown.bcode, shown.code, shown.kubun)) {
            fillContents(bcode, ContentOrder::ByName);
            box.setEditText(QString());
            box.showPopup();
        }
    }
}

// Choosing a content fills its figures in; passing through the combo with
// the content it showed on entry changes nothing.
void IntakeFields::contentLeft() {
    if (!comboChosen(ContentCombo))
        return;
    const IntakeEntry before = entry();
    // The core decides from the content on entry and from whether the intake is stored; an
    // unchanged entry coming back means there is nothing to fill in.
    const IntakeEntry after =
        afterContentChosen(m_session, before, m_contentOnEntry, m_hooks.stored());
    if (after == before)
        return;
    const auto& u = m_screen.uebox;
    // Date, staff, category and content are not written back, since only the figures follow from
    // the content.
    u[FeeBox]->setText(after.fee);
    u[TaxBox]->setText(after.tax);
    u[YearsBox]->setText(after.years);
    u[MonthsBox]->setText(after.months);
    u[ValidFromBox]->setText(after.validFrom);
    u[ValidToBox]->setText(after.validTo);
    u[AdvancesBox]->setText(after.advances);
    u[TotalBox]->setText(after.total);
    u[RetainerBox]->setText(after.retainer);
    u[ContractBox]->setText(after.contract);
    // The content just filled in now counts as the shown one, so a further leave without a new
    // choice does not overwrite figures the user has since corrected.
    m_contentOnEntry = ContentKey::fromItem(after.category, after.contentItem);
}

void IntakeFields::comboTyped(IntakeCombo combo, const QString& typed) {
    // Typing without a client is not matched against the list; the focus goes to the code box
    // instead.
    if (m_hooks.client() == 0) {
        ui::FocusSelect(*m_screen.code);
        return;
    }
    QComboBox& box = *m_screen.ucbox[combo];
    // Refilled before the texts are read below, so the index found belongs to the list now in the
    // combo.
    if (combo == ContentCombo)
        fillContents(ui::CboData(*m_screen.ucbox[CategoryCombo]), ContentOrder::ByName);
    chooseKeepingText(box, firstContaining(itemTexts(box), typed), typed);
}

void IntakeFields::validityTyped(IntakeBox box, const QString& text) {
    QLineEdit& edit = *m_screen.uebox[box];
    const QString aided = withDateSlashes(text);
    if (aided != text)
        edit.setText(aided);
    // The caret goes to the end after every typed change, also when no slash was added, so typing
    // continues behind the aid.
    edit.setCursorPosition(static_cast<int>(aided.size()));
}

bool IntakeFields::enter(QWidget& field) {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    const auto value = [&](IntakeBox box) { return ValNum(u[box]->text()); };
    if (&field == c[StaffCombo]) {
        // Enter is used up even when no staff is chosen, and the focus then simply stays.
        if (comboChosen(StaffCombo))
            ui::FocusSelect(*c[CategoryCombo]);
        return true;
    }
    for (const IntakeCombo combo : {CategoryCombo, ContentCombo}) {
        if (&field != c[combo])
            continue;
        QWidget* next =
            combo == CategoryCombo ? static_cast<QWidget*>(c[ContentCombo]) : u[YearsBox];
        // A chosen item moves on, typed text without a match opens the list, and an empty combo
        // stays as it is.
        if (comboChosen(combo))
            ui::FocusSelect(*next);
        else if (!c[combo]->currentText().isEmpty())
            c[combo]->showPopup();
        return true;
    }
    const auto found = std::find(u.begin(), u.end(), &field);
    if (found == u.end())
        return false;
    // The place in uebox is the box's enum value, so the array must stay in IntakeBox order.
    switch (static_cast<IntakeBox>(found - u.begin())) {
    case YearBox:
        if (value(YearBox) <= 0)
            return ui::FocusSelect(*u[YearBox]), true;
        // Done before the focus moves on, so the staff combo already holds the list for the typed
        // year.
        yearEntered();
        ui::FocusSelect(*u[MonthBox]);
        return true;
    case MonthBox:
        if (value(MonthBox) < 1 || value(MonthBox) > 12)
            return ui::FocusSelect(*u[MonthBox]), true;
        ui::FocusSelect(*u[DayBox]);
        return true;
    case DayBox: {
        const int y = static_cast<int>(value(YearBox));
        const int m = static_cast<int>(value(MonthBox));
        const int d = static_cast<int>(value(DayBox));
        // Checked only when year and month are usable: day 31 in April is over 30 and stays. Other
        // bad dates go on and are caught by the staff combo's redirect.
        if (y > 0 && m >= 1 && m <= 12 && d > MonthEnd(y, m).day())
            return ui::FocusSelect(*u[DayBox]), true;
        ui::FocusSelect(*c[StaffCombo]);
        return true;
    }
    case YearsBox:
        // The term is in years or in months, not both, so a year count empties the months.
        if (value(YearsBox) > 0) {
            u[MonthsBox]->clear();
            ui::FocusSelect(*u[ValidFromBox]);
        } else {
            ui::FocusSelect(*u[MonthsBox]);
        }
        return true;
    case MonthsBox:
        // Without years, a typed 0 stays here, 6 goes on to the start date, and an empty box means
        // no term and skips both validity boxes to the fee.
        if (value(YearsBox) > 0)
            ui::FocusSelect(*u[ValidFromBox]);
        else if (!u[MonthsBox]->text().isEmpty() && value(MonthsBox) < 1)
            ui::FocusSelect(*u[MonthsBox]);
        else if (value(MonthsBox) == 0)
            ui::FocusSelect(*u[FeeBox]);
        else
            ui::FocusSelect(*u[ValidFromBox]);
        return true;
    case ValidFromBox:
        if (u[ValidFromBox]->text().isEmpty()) {
            ui::FocusSelect(*u[ValidToBox]);
        } else if (parseTypedDate(u[ValidFromBox]->text())) {
            // When no end can be worked out, the end date already typed is kept.
            if (const std::optional<QString> end =
                    validityEnd(u[ValidFromBox]->text(), u[YearsBox]->text(), u[MonthsBox]->text()))
                u[ValidToBox]->setText(*end);
            ui::FocusSelect(*u[ValidToBox]);
        } else {
            ui::FocusSelect(*u[ValidFromBox]);
        }
        return true;
    case ValidToBox:
        if (parseTypedDate(u[ValidToBox]->text()))
            ui::FocusSelect(*u[FeeBox]);
        else
            ui::FocusSelect(*u[ValidToBox]);
        return true;
    case FeeBox:
        // The fee alone is also refused when negative; the other amounts are only checked for
        // fitting.
        if (!amountFits(FeeBox) || (!u[FeeBox]->text().isEmpty() && value(FeeBox) < 0))
            return ui::FocusSelect(*u[FeeBox]), true;
        if (const std::optional<QString> total = totalOnEnter(entry()))
            u[TotalBox]->setText(*total);
        ui::FocusSelect(*u[TaxBox]);
        return true;
    case TaxBox:
        if (!amountFits(TaxBox))
            return ui::FocusSelect(*u[TaxBox]), true;
        // The tax is part of the entry the total is worked out from, so the total is refreshed
        // here as well as after the fee.
        if (const std::optional<QString> total = totalOnEnter(entry()))
            u[TotalBox]->setText(*total);
        ui::FocusSelect(*u[RetainerBox]);
        return true;
    case RetainerBox:
        if (!amountFits(RetainerBox))
            return ui::FocusSelect(*u[RetainerBox]), true;
        ui::FocusSelect(*u[ContractBox]);
        return true;
    case ContractBox:
        if (!amountFits(ContractBox))
            return ui::FocusSelect(*u[ContractBox]), true;
        ui::FocusSelect(*m_screen.cmdUTuika);
        return true;
    // Enter in the advances or total box is left to the window.
    default:
        return false;
    }
}

// Only Enter switches the staff list: a year typed and left otherwise does
// not.
void IntakeFields::yearEntered() {
    const int year = intakeYear(m_screen.uebox[YearBox]->text());
    const StaffList wanted = staffListForYear(year);
    // Refilling replaces the items and with them the staff choice, so a year that keeps the same
    // list leaves the combo alone.
    if (wanted != m_staffList) {
        ComboFillItems(*m_screen.ucbox[StaffCombo], staffItems(m_session.db(), wanted));
        m_staffList = wanted;
    }
}

bool IntakeFields::key(QWidget& field, const QKeyEvent& event) {
    const auto& u = m_screen.uebox;
    const auto& c = m_screen.ucbox;
    // Delete clears a combo's whole choice rather than one character; in a line edit it is left to
    // work as usual.
    if (event.key() == Qt::Key_Delete) {
        const auto combo = std::find(c.begin(), c.end(), &field);
        if (combo == c.end())
            return false;
        (*combo)->setCurrentIndex(-1);
        (*combo)->setEditText(QString());
        if (*combo == c[CategoryCombo] || *combo == c[ContentCombo])
            (*combo)->showPopup();
        return true;
    }
    const auto found = std::find(u.begin(), u.end(), &field);
    if (found == u.end())
        return false;
    QLineEdit& box = **found;
    // Left goes back from an empty box and does nothing in one with text.
    if (event.key() == Qt::Key_Left) {
        if (box.text().isEmpty())
            m_hooks.up(box);
        return true;
    }
    const bool validity = &box == u[ValidFromBox] || &box == u[ValidToBox];
    // Only a key typed at the very end without a selection can double the slash the aid has put
    // there; elsewhere it may be a real correction.
    const bool atEnd = !box.hasSelectedText() && box.cursorPosition() == box.text().size();
    if (validity && atEnd && doublesSlash(box.text(), event.text()))
        return true;
    if (event.key() == Qt::Key_Backspace && validity) {
        if (const std::optional<QString> shorter = backspaceOverSlash(box.text())) {
            // setText does not emit textEdited, so validityTyped does not run and put the removed
            // slash straight back.
            box.setText(*shorter);
            box.setCursorPosition(static_cast<int>(shorter->size()));
            return true;
        }
    }
    return false;
}

bool IntakeFields::askToStay(const QString& message) {
    // OK means stay and gives true; 終了 gives false, the answer on which the abandoned step of the
    // rules is meant to run.
    return AskYesNo(m_ui, message, u"OK"_s, u"終了"_s);
}

} // namespace kadrelo::chart
