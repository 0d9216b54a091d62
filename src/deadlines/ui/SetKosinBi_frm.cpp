/*
 * Lists commission lines by period, business and state, lets rows be marked and dated in the grid,
 * and saves them one by one. The grid carries the data between the steps: query() supplies its
 * rows, clicks and the cell editor change them, rowWrite() reads a row back from visible and
 * hidden cells, and saveRows() puts the stored state and the new case numbers into the same row.
 * queryRefusal() has to accept the period before query() runs, because query() dereferences both
 * ends. saveRows() leaves the rows it skipped in m_staleRows, from which tellSaved() makes the
 * closing message.
 */
#include "deadlines/ui/SetKosinBi_frm.h"

#include "deadlines/core/KosinPrint.h"
#include "lists/core/ListConditionTexts.h"
#include "output/ui/LabelWindowOpener.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/DisplayFormat.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace deadlines;
using lists::hiddenColumn;
using lists::listColumn;
using lists::ListSort;

namespace {

constexpr ui::TwipsSize DesignSize{15495, 9120};

// Column positions matter: the window addresses cells by index constants such as KosinColumn and
// SikakuColumn, so a column added, removed or moved here has to be matched there and in the listed
// rows. Hidden columns count as positions too.
DateWindowDesign design() {
    using ui::GridAlignment;
    DateWindowDesign d;
    d.screen = {u"更新日設定"_s,
                DesignSize,
                true,
                true,
                u"更新日"_s,
                {u"更新日未設定"_s, u"更新日設定済"_s},
                {u"更新日"_s},
                false};
    d.helpContextId = SetKosinBi_frm::HelpContextId;
    d.columns = {
        listColumn(600, GridAlignment::Centre, u"ﾁｪｯｸ"_s),
        listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
        listColumn(1200, GridAlignment::Left, u"得意先名"_s),
        listColumn(1200, GridAlignment::Left, u"業務分類"_s),
        listColumn(2500, GridAlignment::Left, u"業務内容"_s),
        hiddenColumn(u"合計額"_s),
        hiddenColumn(u"請負額"_s),
        listColumn(800, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
        listColumn(1100, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
        hiddenColumn(u"申請日"_s, ListSort::Date),
        listColumn(1100, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
        listColumn(2000, GridAlignment::Left, u"認可No"_s),
        listColumn(600, GridAlignment::Centre, u"更新年"_s, ListSort::Numeric),
        listColumn(1100, GridAlignment::Left, u"予定日"_s, ListSort::Date),
        listColumn(1100, GridAlignment::Left, u"更新日"_s, ListSort::Date),
        listColumn(600, GridAlignment::Centre, u"設定済"_s),
        listColumn(1000, GridAlignment::Right, u"新受付No"_s),
        listColumn(1000, GridAlignment::Right, u"新受託No"_s),
        hiddenColumn(u"bunrui"_s),
        hiddenColumn(u"code"_s),
        hiddenColumn(u"kubun"_s),
        hiddenColumn(u"deda"_s),
        hiddenColumn(u"sikaku"_s),
        hiddenColumn(u"kosinn"_s),
        hiddenColumn(u"kosint"_s),
        hiddenColumn(u"listed"_s),
    };
    d.combos = {lists::ComboVariant::Frame, false, false, true};
    d.xColumn = KosinColumn;
    // The set button gives each chosen row its own due date: rows due 2025/4/1 and 2025/6/1 get
    // those two dates from one press, whatever the top date says.
    d.markedDateColumn = DueColumn;
    d.clearMarksEmptiesX = true;
    d.listTitle = u"更新日一覧表"_s;
    d.printLayout = &kosinListLayout();
    return d;
}

} // namespace

// The base is built first, so list() exists when the cell editor is attached to it. The column the
// editor reports is dropped because this window places it on KosinColumn alone.
SetKosinBi_frm::SetKosinBi_frm(AppContext& app, QWidget* parent)
    : DateWindow(app, design(), parent), m_editor(list()) {
    buildOwnControls();
    connect(&m_editor.box(), &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString& text) { editorEntered(row, text); });
    connect(&m_editor.box(), &ui::GridCellEditor::moveUpRequested, this,
            [this](int row, int) { editorUp(row); });
}

// The months are filled before their signal is connected: the first item added to an empty combo
// box already changes its index, which would run setPeriodEnd() in the middle of construction.
void SetKosinBi_frm::buildOwnControls() {
    m_months = new QComboBox(this);
    for (int month = 1; month <= 12; ++month)
        m_months->addItem(QString::number(month));
    placeMonths();
    // The label button left of the print button.
    ui::FormLayout& layout = *ui::FormLayout::of(*this);
    m_labels = new QPushButton(u"DM出力(F7)"_s, this);
    m_labels->setAutoDefault(false);
    // The top is counted up from the bottom of the design: 9120 - 780 = 8340 twips.
    layout.add(*m_labels, {4935, DesignSize.height - 780, 1500, 450});
    connect(m_months, &QComboBox::currentIndexChanged, this, [this] { setPeriodEnd(); });
    for (ui::ShiftJisLineEdit* box : screen().ranges.front())
        box->installEventFilter(this);
    connect(m_labels, &QPushButton::clicked, this, [this] { KosinDM(); });
}

void SetKosinBi_frm::placeMonths() {
    // "～ [months] ヶ月後まで" between the period's start and end: the end
    // boxes and their captions move right to make room.
    constexpr double MonthsWidth = 700;
    constexpr double AfterWidth = 1200;
    // 700 + 1200 + 150 = 2050 twips. The caption starts 50 after the months box and ends at 1950,
    // which leaves 100 before the moved end year.
    constexpr double Room = MonthsWidth + AfterWidth + 150;
    ui::FormLayout& layout = *ui::FormLayout::of(*this);
    const RangeBoxes& period = screen().ranges.front();
    // A copy from before the shift: the months box takes over this place, and its top and left
    // edge decide which controls move.
    const ui::TwipsRect endYear = layout.designOf(*period[3]);
    // Has to run before the months box and its caption get their places on this line, or they
    // would match the test and be pushed right as well.
    for (QWidget* control : ui::windowControls(*this)) {
        ui::TwipsRect place = layout.designOf(*control);
        if (place.width > 0 && place.top == endYear.top && place.left >= endYear.left) {
            place.left += Room;
            layout.setDesign(*control, place);
        }
    }
    layout.add(*m_months, {endYear.left, endYear.top, MonthsWidth, endYear.height});
    auto* after = new QLabel(u"ヶ月後まで"_s, this);
    layout.add(*after, {endYear.left + MonthsWidth + 50, endYear.top, AfterWidth, endYear.height});

    // Its turn comes between the start day and the end year too, so Enter
    // in it moves on to the end year.
    QList<QWidget*> order;
    for (QWidget* control : ui::windowControls(*this)) {
        if (ui::tabIndexOf(*control))
            order << control;
    }
    // The dereference relies on the loop above having kept just the controls that have a tab
    // index.
    std::ranges::sort(order, {}, [](const QWidget* control) { return *ui::tabIndexOf(*control); });
    order.insert(order.indexOf(period[3]), m_months);
    ui::setTabIndexes(order);
    setEnterNavigation(*m_months, true);
}

// The start boxes are filled first because setPeriodEnd() reads them. Setting the combo box to the
// index it already has emits no signal, so at index 0 the end is worked out directly; otherwise
// the index change does it. With a base date of 2025/4/10 the period ends on 2025/5/10.
void SetKosinBi_frm::screenCleared() {
    const RangeBoxes& period = screen().ranges.front();
    period[0]->setText(QString::number(baseDate().year()));
    period[1]->setText(QString::number(baseDate().month()));
    period[2]->setText(QString::number(baseDate().day()));
    if (m_months->currentIndex() == 0)
        setPeriodEnd();
    else
        m_months->setCurrentIndex(0);
}

// Overwrites the end boxes, a typed end included, from the start and the chosen months. Index 0
// stands for one month, hence the + 1: a start of 2025/1/31 with index 0 gives 2025/2/28. While
// the start is no date, the end boxes stay as they are.
void SetKosinBi_frm::setPeriodEnd() {
    const std::optional<QDate> start = rangeOnScreen(0).start;
    if (!start)
        return;
    // Calendar months; a day the month lacks falls back to its last day.
    const QDate end = start->addMonths(m_months->currentIndex() + 1);
    const RangeBoxes& period = screen().ranges.front();
    period[3]->setText(QString::number(end.year()));
    period[4]->setText(QString::number(end.month()));
    period[5]->setText(QString::number(end.day()));
}

QString SetKosinBi_frm::queryRefusal() const {
    const lists::DateRange period = rangeOnScreen(0);
    if (!period.start)
        return u"検索開始年月を入れて下さい。"_s;
    if (!period.end)
        return u"更新終了日付を正しく入れて下さい。"_s;
    return {};
}

lists::ListSource SetKosinBi_frm::query() {
    const lists::DateRange period = rangeOnScreen(0);
    RenewalFilter filter;
    filter.unset = checked(0);
    filter.set = checked(1);
    filter.business = businessOnScreen();
    // Both dereferences count on queryRefusal() having returned no message for the same boxes.
    filter.start = *period.start;
    filter.end = *period.end;
    return renewalList(db(), filter);
}

void SetKosinBi_frm::ownCellClicked(int row, int col) {
    const std::int32_t torCode = cellNumber(row, TorCodeColumn);
    if (col == MarkColumn) {
        markClicked(row);
    } else if (col == RenewalStarColumn) {
        // A starred row gets its set mark back whatever mark it shows now, without a question.
        if (list().textMatrix(row, RenewalStarColumn) == u"*"_s)
            list().setTextMatrix(row, MarkColumn, SetMark);
    } else if (col == KosinColumn) {
        m_editor.box().place(row, col);
    } else if (col == NewIntakeColumn && torCode != 0 && cellNumber(row, col) != 0) {
        // A row without a new case has 0 here and opens nothing; showRenewed() fills in the number
        // that makes the cell clickable.
        app().windowOpener().open(u"Carte_frm"_s,
                                  entries::ExecIntake{torCode, cellNumber(row, col)});
    } else if (col == NewCommissionColumn && torCode != 0 && cellNumber(row, col) != 0) {
        app().windowOpener().open(u"newJutaku_frm"_s,
                                  entries::EtcExec{torCode, cellNumber(row, col)});
    }
}

void SetKosinBi_frm::markClicked(int row) {
    const std::optional<MarkStep> step =
        nextMark(renewalMarkRules(), list().textMatrix(row, MarkColumn), false);
    if (!step)
        return;
    // The question warns that saving will create the renewal case again; answering no leaves the
    // mark unchanged.
    if (step->asks &&
        !AskYesNo(app().ui, u"更新日変えてもいいですか\n保存すると更新案件をもう一度作成します。"_s,
                  u"はい"_s, u"いいえ"_s))
        return;
    list().setTextMatrix(row, MarkColumn, step->mark);
}

// Writes the date, then moves the editor one row down. With four grid rows, header included, row 2
// leads to row 3, and row 3 keeps the editor.
void SetKosinBi_frm::editorEntered(int row, const QString& text) {
    m_editor.writeDate(row, KosinColumn, text);
    m_editor.box().place(row < list().rows() - 1 ? row + 1 : row, KosinColumn);
}

void SetKosinBi_frm::editorUp(int row) {
    // Row 0 is the header, so the editor stays on row 1.
    if (row > 1)
        m_editor.box().place(row - 1, KosinColumn);
}

// Rebuilds the save request from the cells alone. A date cell that is empty and one that holds no
// date both come back as no date, which is why saveRows() checks the chosen rows beforehand.
RenewalWrite SetKosinBi_frm::rowWrite(int row) const {
    RenewalWrite write;
    write.dno = cellNumber(row, DnoColumn);
    write.listedState = list().textMatrix(row, ListedStateColumn);
    write.mark = list().textMatrix(row, MarkColumn);
    write.date = cellDate(row, KosinColumn);
    // A reference into write, so the fields set through it are returned with it.
    KosinCaseRequest& next = write.next;
    next.torCode = cellNumber(row, TorCodeColumn);
    next.bcode = static_cast<std::int16_t>(cellNumber(row, RenewalKeyColumn));
    next.code = static_cast<std::int16_t>(cellNumber(row, RenewalKeyColumn + 1));
    next.kind = 1; // 更新
    next.sikaku = static_cast<std::int16_t>(cellNumber(row, SikakuColumn));
    next.years = static_cast<std::int16_t>(cellNumber(row, YearsColumn));
    next.months = static_cast<std::int16_t>(cellNumber(row, MonthsColumn));
    return write;
}

bool SetKosinBi_frm::saveRows() {
    m_editor.box().dismiss();
    // Otherwise tellSaved() would repeat the rows an earlier save skipped.
    m_staleRows.clear();
    // A date that is no date is never saved as nothing: the save stops.
    if (const std::optional<int> bad = chosenRowWithBadDate(KosinColumn)) {
        ShowAlert(app().ui,
                  u"受託No.%1の更新日を正しく入れて下さい。"_s.arg(cellNumber(*bad, DnoColumn)));
        return false;
    }
    for (int row = 1; row < list().rows(); ++row) {
        // Rows are passed on whatever their mark; saveRenewal() gets the mark and the listed state
        // along with the keys.
        const RenewalWrite write = rowWrite(row);
        const QString failed =
            u"受託No "_s + QString::number(write.dno) + u" の更新日を保存できませんでした。"_s;
        RenewalOutcome outcome;
        if (!runStep([&] { outcome = saveRenewal(app().session, write); }, failed))
            return false;
        // A refusal comes back as an outcome, not as a failed step, so its reason is shown here.
        // It ends the save in the same way, with the earlier rows already stored.
        if (outcome.kind == RenewalOutcome::Refused) {
            ShowAlert(app().ui, failed + u'\n' + outcome.created.refusal);
            return false;
        }
        // A stale row does not stop the loop: the rows after it are still saved, and the method
        // still returns true.
        if (outcome.kind == RenewalOutcome::Stale)
            m_staleRows << staleRenewalMessage(write.dno);
        if (outcome.kind == RenewalOutcome::Renewed)
            showRenewed(row, outcome.created);
        // The row now lists the state it stored, so saving again is no conflict.
        if (!outcome.state.isNull())
            list().setTextMatrix(row, ListedStateColumn, outcome.state);
    }
    return true;
}

// "保存しました。", or the rows another window changed meanwhile, one a line.
void SetKosinBi_frm::tellSaved() {
    ShowAlert(app().ui, m_staleRows.isEmpty() ? u"保存しました。"_s : m_staleRows.join(u'\n'));
}

// Brings the row in line with what was stored: the star lets a click restore the set mark, and the
// two numbers let their cells open the new intake and commission.
void SetKosinBi_frm::showRenewed(int row, const KosinCaseResult& created) {
    list().setTextMatrix(row, MarkColumn, SetMark);
    list().setTextMatrix(row, RenewalStarColumn, u"*"_s);
    list().setTextMatrix(row, NewIntakeColumn, QString::number(created.intakeDno));
    list().setTextMatrix(row, NewCommissionColumn, QString::number(created.commissionDno));
}

void SetKosinBi_frm::Save() {
    if (saveRows())
        tellSaved();
}

// Goes through saveRows() rather than Save(), which returns nothing: the list may be cleared only
// after success, since a failed save has to leave the remaining rows on screen.
void SetKosinBi_frm::onF10() {
    completeGrids();
    if (!saveRows())
        return;
    tellSaved();
    ClearScreen();
}

void SetKosinBi_frm::onF7() {
    KosinDM();
}

// Shared by F7 and the button. Each chosen row adds an entry, so a client with two chosen rows is
// passed twice, and with no row chosen the label window is opened with an empty list.
void SetKosinBi_frm::KosinDM() {
    completeGrids();
    std::vector<output::DMLabelChoice> chosen;
    for (int row = 1; row < list().rows(); ++row) {
        if (list().textMatrix(row, MarkColumn) == ChosenMark)
            chosen.push_back(
                {list().textMatrix(row, TorCodeColumn), list().textMatrix(row, ClientColumn)});
    }
    output::openLabelWindow(app(), chosen);
}

void SetKosinBi_frm::closeEvent(QCloseEvent* event) {
    for (const QString& className : {u"Tor_frm"_s, u"newJutaku_frm"_s, u"Carte_frm"_s,
                                     u"HelpTor_frm"_s, u"DMPublish_frm"_s, u"Message_frm"_s}) {
        // A window that is not open yields null and is passed over.
        if (QWidget* window = app().windows.sharedInstance(className))
            ui::windowFrame(*window).close();
    }
    DateWindow::closeEvent(event);
}

bool SetKosinBi_frm::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the months, the end follows the start boxes as they are now.
    if (event->type() == QEvent::FocusOut && watched == m_months)
        setPeriodEnd();
    const RangeBoxes& period = screen().ranges.front();
    const auto box = std::find(period.begin(), period.end(), watched);
    if (event->type() == QEvent::FocusOut && box != period.end()) {
        std::array<QString, 6> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = period[i]->text();
        // The check gets the box's position, 0 to 2 for the start and 3 to 5 for the end, along
        // with all six texts, so it can judge the box against the others.
        if (periodBoxRefuses(static_cast<int>(box - period.begin()), texts)) {
            ui::ShiftJisLineEdit* refused = *box;
            // The focus is still moving while FocusOut is handled, so taking it back waits for the
            // next turn of the event loop. With the box as context, the call is dropped if the box
            // is destroyed first.
            QTimer::singleShot(0, refused, [refused] { ui::FocusSelect(*refused); });
        }
    }
    return DateWindow::eventFilter(watched, event);
}

QString SetKosinBi_frm::conditionText() const {
    const lists::LabelledRange period = labelledRange(0, {});
    return lists::rangeText(period.start, period.end);
}

} // namespace kadrelo
