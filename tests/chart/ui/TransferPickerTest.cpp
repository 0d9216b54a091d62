// The transfers to estimate (F8) and commission (F9): the picker's lines
// and marks, the date editor, OK handing the chosen lines to TempDno and
// the chart opening the target window only when a line was handed over,
// and the refusals on the chart's side.
#include "CarteFixture.h"

#include "chart/core/TransferLines.h"
#include "chart/ui/TransferPicker.h"
#include "platform/ui/GridCellEditor.h"

#include <QGuiApplication>

#include <QClipboard>

namespace kadrelo::chart::testing {
namespace {

using fixtures::RecordingOpener;

QStringList rowOf(const ui::Grid& list, int row) {
    QStringList cells;
    for (int col = 0; col < list.cols(); ++col)
        cells << list.textMatrix(row, col);
    return cells;
}

class TransferTest : public CarteTest {
protected:
    // Intake 42 of client 7 loaded, as a click on its history row loads it.
    void openOn42() {
        addIntake(42);
        open();
        enterClient(Client);
        clickCell(1, IntakeNoColumn);
    }

    // The picker's next opening is played by `play`, which returns whether
    // it closed the picker.
    void queuePicker(std::function<void(TransferPicker&)> play) {
        services.queueModal([play = std::move(play)](QDialog& dialog) {
            auto& picker = static_cast<TransferPicker&>(dialog);
            picker.show();
            play(picker);
            return picker.result();
        });
    }

    std::int64_t tempRows() { return value(u"SELECT COUNT(*) FROM TempDno"_s).toLong(); }
};

TEST_F(TransferTest, F8HandsTheMarkedLineToTheEstimateWindow) {
    openOn42();
    QStringList shown;
    queuePicker([&](TransferPicker& picker) {
        shown = rowOf(picker.list(), 1);
        picker.okButton().click();
    });
    press(box(YearBox), Qt::Key_F8);

    EXPECT_EQ(shown, (QStringList{u"○"_s, u"42"_s, u"1"_s, u"建設業"_s, u"建設業許可新規"_s,
                                  QString(), QString()}));
    EXPECT_EQ(value(u"SELECT Hizuke FROM TempDno WHERE Dno = 42 AND Eda = 1"_s).toDate(),
              QDate(2024, 4, 1));
    const std::vector<RecordingOpener::Call> opened{
        {u"newMitumori_frm"_s, entries::ExecIntake{Client, 42}}};
    EXPECT_EQ(opener.calls, opened);
}

TEST_F(TransferTest, ALineWithItsEstimateStartsUnmarkedAndOkOpensNothing) {
    openOn42();
    addLine(u"Mitumori"_s, 42, 42);
    QStringList shown;
    queuePicker([&](TransferPicker& picker) {
        shown = rowOf(picker.list(), 1);
        picker.okButton().click();
    });
    press(box(YearBox), Qt::Key_F8);
    EXPECT_EQ(shown.value(TransferMarkColumn), QString());
    EXPECT_EQ(shown.value(TransferDateColumn), u"2024/04/10"_s);
    EXPECT_EQ(shown.value(TransferExistsColumn), u"有"_s);
    EXPECT_EQ(tempRows(), 0);
    EXPECT_TRUE(opener.calls.empty());
}

TEST_F(TransferTest, ADateThatIsNoDateKeepsThePickerOpen) {
    openOn42();
    bool stayedOpen = false;
    queuePicker([&](TransferPicker& picker) {
        picker.monthBox().setText(u"2"_s);
        picker.dayBox().setText(u"30"_s);
        picker.okButton().click();
        stayedOpen = picker.isVisible();
        picker.cancelButton().click();
    });
    press(box(YearBox), Qt::Key_F9);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(asked(Call::ShowAlert), QStringList{u"受託日を正しく入れて下さい。"_s});
    EXPECT_EQ(tempRows(), 0);
    EXPECT_TRUE(opener.calls.empty());
}

// A click in the first column unmarks and marks; the date editor stores its
// text on Enter, and a line without a date of its own takes the boxes'.
TEST_F(TransferTest, MarksAndTheDateEditorDecideWhatIsHandedOver) {
    openOn42();
    std::vector<QStringList> handed;
    queuePicker([&](TransferPicker& picker) {
        ui::Grid& list = picker.list();
        const auto click = [&](int col) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.cellRect(1, col).center());
        };
        click(TransferMarkColumn);
        EXPECT_EQ(list.textMatrix(1, TransferMarkColumn), QString());
        click(TransferMarkColumn);
        click(TransferDateColumn);
        ASSERT_TRUE(picker.dateEditor().isVisible());
        picker.dateEditor().setText(u"2024/05/06"_s);
        QTest::keyClick(&picker.dateEditor(), Qt::Key_Return);
        EXPECT_EQ(list.textMatrix(1, TransferDateColumn), u"2024/05/06"_s);
        picker.okButton().click();
    });
    press(box(YearBox), Qt::Key_F9);
    EXPECT_EQ(value(u"SELECT Hizuke FROM TempDno WHERE Dno = 42"_s).toDate(), QDate(2024, 5, 6));
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].className, u"newJutaku_frm"_s);
}

TEST_F(TransferTest, HotKeysTheLeftEdgeAndAListThatFollowsTheWindow) {
    openOn42();
    queuePicker([&](TransferPicker& picker) {
        picker.move(200, 50);
        QApplication::setActiveWindow(&picker);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
        EXPECT_EQ(picker.x(), 0);

        QTest::keyClick(&picker.okButton(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"転記"_s));
        EXPECT_EQ(services.callsOf(Call::ShowWait).size(), 1u);
        QTest::keyClick(&picker.okButton(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(services.callsOf(Call::StartAccessory).size(), 1u);

        const QSize list = picker.list().size();
        picker.resize(picker.size() + QSize(40, 30));
        EXPECT_EQ(picker.list().size(), list + QSize(40, 30));
        picker.cancelButton().click();
    });
    press(box(YearBox), Qt::Key_F9);
}

TEST_F(TransferTest, TheChartRefusesWithoutAStoredIntake) {
    open();
    press(code(), Qt::Key_F8);
    EXPECT_EQ(focused(), &code()) << "no client";
    EXPECT_TRUE(services.callsOf(Call::ShowAlert).empty());

    enterClient(Client);
    press(box(YearBox), Qt::Key_F8);
    EXPECT_EQ(asked(Call::ShowAlert), QStringList{u"受付を指定して下さい。"_s});

    // The button saves the changes first; the new intake on screen then
    // has no row, as after every save.
    services.clearCalls();
    typeNewIntake();
    chart->screen().estimateButton->click();
    settle();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 1);
    EXPECT_EQ(asked(Call::ShowAlert), QStringList{u"受付を指定して下さい。"_s});
    EXPECT_TRUE(services.callsOf(Call::AskYesNo).empty());
}

} // namespace
} // namespace kadrelo::chart::testing
