// The chart as a work window: its help, the clear key, becoming the active
// work window again after another one, closing with the menu screen's
// return, and the question or picker met during entry leaving the entry
// as it was.
#include "CarteFixture.h"

#include "pickers/ui/HelpTor_frm.h"
#include "platform/ui/ClickableImage.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

namespace kadrelo::chart::testing {
namespace {

TEST_F(CarteTest, HelpAndClearKeys) {
    open();
    QTest::mouseClick(chart->screen().helpImage, Qt::LeftButton);
    press(code(), Qt::Key_F12);
    ASSERT_EQ(services.callsOf(Call::ShowHelp).size(), 2u);
    EXPECT_EQ(services.callsOf(Call::ShowHelp)[1].texts, QStringList{u"10017"_s});

    typeNewIntake();
    press(box(YearsBox), Qt::Key_F1);
    EXPECT_EQ(chart->shownClient(), 0);
    EXPECT_EQ(box(FeeBox).text(), QString());
    EXPECT_EQ(focused(), &code());
    EXPECT_TRUE(services.callsOf(Call::AskYesNo).empty()) << "F1 clears without a question";
}

// The name box takes the code box's keys but does nothing with them.
TEST_F(CarteTest, EnterDownAndF6InTheNameBoxDoNothing) {
    addIntake(42);
    open();
    enterClient(Client);
    QLineEdit& name = *chart->screen().name;
    const QString shown = name.text();
    clickInto(name);
    ASSERT_EQ(focused(), &name);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_F6}) {
        press(name, key);
        EXPECT_EQ(focused(), &name) << key << " " << focused()->objectName().toStdString();
    }
    EXPECT_EQ(name.text(), shown);
    EXPECT_TRUE(services.callsOf(Call::ExecModal).empty());
    EXPECT_TRUE(services.callsOf(Call::AskYesNo).empty());
}

// Coming back from another work window refreshes the history and leaves a
// new, empty intake; the same window activated again is no such return.
TEST_F(CarteTest, BecomingActiveAfterAnotherWorkWindowGivesANewIntake) {
    addIntake(42);
    open();
    enterClient(Client);
    clickCell(1, IntakeNoColumn);
    ASSERT_TRUE(chart->isStoredIntake());
    auto* other = new ui::WorkWindow(services);
    windows.addShared(other, u"Tor_frm"_s, ui::WindowKind::Work);

    windows.noteActivated(chart);
    EXPECT_TRUE(chart->isStoredIntake()) << "the same window again";

    windows.noteActivated(other);
    addIntake(43);
    windows.noteActivated(chart);
    EXPECT_FALSE(chart->isStoredIntake());
    EXPECT_EQ(box(NumberBox).text(), u"44"_s);
    EXPECT_EQ(history().rows(), 3);
}

TEST_F(CarteTest, ClosingTheOnlyWorkWindowBringsBackTheMenuScreenAfterItsQuestion) {
    open();
    typeNewIntake();
    QSignalSpy menuDue(&windows, &ui::WindowRegistry::menuReturnDue);

    // はい, but the write refuses: the second question keeps the chart open.
    clickInto(box(DayBox));
    box(DayBox).setText(u"31"_s);
    box(MonthBox).setText(u"2"_s);
    services.queueYesNo(true);
    services.queueYesNo(false);
    chart->screen().closeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(asked(Call::AskYesNo), (QStringList{u"データが更新されていません。更新しますか"_s,
                                                  u"業務は選択されていますか?、保存せずに終了"_s}));
    EXPECT_EQ(menuDue.count(), 0);

    services.queueYesNo(false);
    chart->screen().closeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_TRUE(chart.isNull());
    EXPECT_EQ(menuDue.count(), 1);
}

TEST_F(CarteTest, AQuestionOrThePickerClosedWithEscLeavesTheEntryAsItWas) {
    open();
    typeNewIntake();
    clickInto(box(TaxBox));
    box(TaxBox).setText(u"999"_s);
    const bool changes = chart->hasChanges();

    // Another window takes the activation and gives it back.
    QDialog question;
    kadrelo::testing::showActive(question);
    question.close();
    kadrelo::testing::showActive(*chart);
    settle();
    EXPECT_EQ(focused(), &box(TaxBox));

    // The client picker, left with Esc.
    services.queueModal([](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    QTest::mouseClick(chart->screen().clientPicker, Qt::LeftButton);
    settle();

    EXPECT_EQ(box(TaxBox).text(), u"999"_s) << "no tax proposed again";
    EXPECT_EQ(box(FeeBox).text(), u"1,005"_s);
    EXPECT_EQ(chart->shownClient(), Client);
    EXPECT_EQ(chart->hasChanges(), changes);
    EXPECT_TRUE(services.callsOf(Call::AskYesNo).empty());
}

} // namespace
} // namespace kadrelo::chart::testing

namespace kadrelo::chart::testing {
namespace {

// The notes and documents tabs show the stored intake on screen, line 1,
// and nothing for a new intake.
TEST_F(CarteTest, TheNotesTabShowsTheStoredIntakeOnScreen) {
    addIntake(42);
    db().execute(u"INSERT INTO UketukeBiko (Dno, Eda, TorCode, Hizuke, Biko, MEda) "
                 u"VALUES (42, 1, 7, '2024-04-02', '電話あり', 1)"_s);
    open();
    enterClient(Client);
    auto& tabs = *chart->screen().tabs;
    tabs.setCurrentIndex(NotesTab);
    settle();
    auto* notes = chart->screen().pages[NotesTab]->findChild<ui::Grid*>(u"UBList"_s);
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->hasDataRows() && !notes->textMatrix(1, 3).isEmpty())
        << "a new intake has no notes";

    clickCell(1, IntakeNoColumn);
    tabs.setCurrentIndex(NotesTab);
    settle();
    EXPECT_EQ(notes->textMatrix(1, 3), u"電話あり"_s);
}

// The first note of an intake proposes the intake's own date, not the
// chart's work date.
TEST_F(CarteTest, TheFirstNoteProposesTheIntakesDate) {
    addIntake(42, Client, u"2023-11-20"_s);
    open();
    enterClient(Client);
    clickCell(1, IntakeNoColumn);
    auto& tabs = *chart->screen().tabs;
    tabs.setCurrentIndex(NotesTab);
    settle();
    auto* notes = chart->screen().pages[NotesTab]->findChild<ui::Grid*>(u"UBList"_s);
    ASSERT_NE(notes, nullptr);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->cellRect(1, 2).center());
    settle();
    auto* editor = chart->screen().pages[NotesTab]->findChild<QLineEdit*>(u"ubtbox"_s);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    press(*editor, Qt::Key_Return);
    EXPECT_EQ(notes->textMatrix(1, 2), u"2023/11/20"_s);
}

} // namespace
} // namespace kadrelo::chart::testing

namespace kadrelo::chart::testing {
namespace {

TEST_F(CarteTest, TheWorkDateChangesOnlyWithADayConfirmed) {
    open();
    const CarteScreen& s = chart->screen();
    struct Case {
        QString year, month, day;
        bool confirmed;
    };
    const std::vector<Case> cases{
        {u"2024"_s, u"4"_s, u"31"_s, false},
        {u"2100"_s, u"2"_s, u"29"_s, false},
        {u"2000"_s, u"2"_s, u"29"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.year + u"/"_s + c.month + u"/"_s + c.day).toStdString());
        const QDate before = chart->workDate();
        clickInto(*s.eHi);
        s.eNen->setText(c.year);
        s.eTuki->setText(c.month);
        s.eHi->setText(c.day);
        press(*s.eHi, Qt::Key_Return);
        EXPECT_EQ(focused(), c.confirmed ? static_cast<QWidget*>(&code()) : s.eHi);
        EXPECT_EQ(chart->workDate(),
                  c.confirmed ? QDate(c.year.toInt(), c.month.toInt(), c.day.toInt()) : before);
    }
    enterClient(Client);
    EXPECT_EQ(box(YearBox).text(), u"2000"_s) << "a new intake is dated the work date";
    EXPECT_EQ(box(DayBox).text(), u"29"_s);
}

} // namespace
} // namespace kadrelo::chart::testing

namespace kadrelo::chart::testing {
namespace {

// A work window beside the chart taking the focus is no move between the
// chart's fields: 請負額 does not pull the focus back to the write button,
// and coming back finds the field as it was left.
TEST_F(CarteTest, AnotherWorkWindowTakingTheFocusLeavesTheFieldAlone) {
    QMdiArea area;
    area.resize(1200, 900);
    chart = new Carte_frm(app);
    windows.addShared(chart, u"Carte_frm"_s, ui::WindowKind::Work);
    QMdiSubWindow* chartFrame = area.addSubWindow(chart);
    auto* other = new QLineEdit;
    QMdiSubWindow* otherFrame = area.addSubWindow(other);
    kadrelo::testing::showActive(area);
    area.setActiveSubWindow(chartFrame);
    chart->init();
    settle();
    typeNewIntake();
    clickInto(box(ContractBox));
    box(ContractBox).setText(u"50000"_s);

    area.setActiveSubWindow(otherFrame);
    settle();
    EXPECT_EQ(area.activeSubWindow(), otherFrame);
    area.setActiveSubWindow(chartFrame);
    settle();
    EXPECT_EQ(focused(), &box(ContractBox));
    EXPECT_EQ(box(ContractBox).text(), u"50000"_s);
}

} // namespace
} // namespace kadrelo::chart::testing
