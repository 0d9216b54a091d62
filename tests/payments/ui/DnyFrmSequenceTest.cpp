// The slip window driven through sequences of ordinary actions — save then
// type then save, delete then save, a save that closes up the lines then
// another save, a typo, a slip emptied — with every stored slip row, its
// case link and every intake's advance fee checked after each step.
#include "DnyFrmFixture.h"

#include "output/ui/Prt_frm.h"
#include "support/TableRows.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace kadrelo::testing {
namespace {

using payments::SlipNoBox;

// Client 7: slip 1 (a 30,000 retainer of intake 3000), slip 5 (10,000 "A"
// paying commission 1234, then line 2 below) and slip 6, its highest.
class DnyFrmSequenceTest : public DnyFrmTest {
protected:
    void SetUp() override {
        rows.addClient(7, u"山田"_s);
        addIntake(3000, 30000);
        addIntake(2000, 20000);
        rows.addSlip({1, 1, 7, u"2015-03-20"_s, 30000, u"許可 新規　着手金"_s, 3000});
        rows.addSlip({5, 1, 7, u"2015-04-02"_s, 10000, u"A"_s, 1234});
        rows.addSlip({6, 1, 7, u"2015-04-09"_s, 7000, u"X"_s, 4000, 2});
        // The receipt needs only a file under the template's name.
        QDir(f.folder.path()).mkpath(u"Prt"_s);
        QFile receiptTemplate(f.folder.path() + u"/Prt/領収証.xls"_s);
        ASSERT_TRUE(receiptTemplate.open(QIODevice::WriteOnly));
        open();
    }

    void addIntake(std::int32_t dno, std::int64_t nyukin) {
        f.db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode, Code, Kubun, "
                       u"Nyukin) VALUES (?, 1, 7, '2015-03-01', 1, 1, 0, ?)"_s,
                       {dno, Currency::fromYen(nyukin)});
    }

    // Every slip line with its case and kind, and every intake's advance fee.
    QStringList stored() {
        QStringList all = fixtures::queryRows(
            f.db(), u"SELECT Dno, Eda, Hizuke, Gaku / 10000, Naiyo, UDno, DEda, Kubun "
                    u"FROM Dny ORDER BY Dno, Eda"_s);
        all << fixtures::queryRows(
            f.db(), u"SELECT 'intake', Dno, Nyukin / 10000 FROM Uketuke ORDER BY Dno"_s);
        return all;
    }

    void typeAmount(const QString& text) { typeIn(*s().eGaku[0], text); }
    void choosePrinter() {
        f.services.queueModal([](QDialog& dialog) {
            static_cast<output::Prt_frm&>(dialog).cmsOK().click();
            return 1;
        });
    }

    // The rows before the sequence, as the fixture stored them.
    const QStringList slip1{u"1|1|2015-03-20|30000|許可 新規　着手金|3000|1|1"_s};
    const QStringList slip5{u"5|1|2015-04-02|10000|A|1234|1|1"_s};
    const QStringList slip6{u"6|1|2015-04-09|7000|X|4000|2|1"_s};
    const QStringList intakes{u"intake|2000|20000"_s, u"intake|3000|30000"_s};
};

struct Step {
    const char* what;
    std::function<void()> act;
    QStringList expected; // every stored row after the step
    QString alert = {};   // the last message shown, if the step shows one
};

class DnyFrmSequenceTable : public DnyFrmSequenceTest {
protected:
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            f.services.clearCalls();
            step.act();
            QCoreApplication::processEvents();
            EXPECT_EQ(stored(), step.expected);
            EXPECT_EQ(alerts().isEmpty() ? QString() : alerts().last(), step.alert);
        }
        EXPECT_EQ(f.services.unusedAnswers(), 0u);
    }
};

TEST_F(DnyFrmSequenceTable, ASaveAfterAClearNeverWritesOverTheSlipTheBoxNames) {
    const QStringList untouched = slip1 + slip5 + slip6 + intakes;
    play({
        {"load slip 5", [&] { window->Exec(5); }, untouched},
        {"F10 saves it unchanged and clears", [&] { press(Qt::Key_F10); }, untouched},
        {"the box names slip 6, not loaded", [&] { EXPECT_EQ(box(SlipNoBox).text(), u"6"_s); },
         untouched},
        {"300 then F10 is refused",
         [&] {
             typeAmount(u"300"_s);
             press(Qt::Key_F10);
         },
         untouched, u"新規の入金はここでは入力出来ません。"_s},
        {"the button is refused too", [&] { s().saveButton->click(); }, untouched,
         u"新規の入金はここでは入力出来ません。"_s},
        {"F2 deletes nothing it has not shown", [&] { press(Qt::Key_F2); }, untouched},
    });
}

TEST_F(DnyFrmSequenceTable, ASaveAfterADeleteNeverWritesOverTheSlipTheBoxNames) {
    play({
        {"load slip 1", [&] { window->Exec(1); }, slip1 + slip5 + slip6 + intakes},
        {"F2, はい: the retainer slip and its advance fee go",
         [&] {
             f.services.queueYesNo(true);
             press(Qt::Key_F2);
         },
         slip5 + slip6 + QStringList{u"intake|2000|20000"_s, u"intake|3000|0"_s}},
        {"300 then F10 is refused",
         [&] {
             typeAmount(u"300"_s);
             press(Qt::Key_F10);
         },
         slip5 + slip6 + QStringList{u"intake|2000|20000"_s, u"intake|3000|0"_s},
         u"新規の入金はここでは入力出来ません。"_s},
    });
}

// Line 2 is a plain payment of commission 2000, or the retainer of intake
// 2000: either way it keeps its case through every later save.
TEST_F(DnyFrmSequenceTable, LinesClosedUpKeepTheirCaseThroughEverySave) {
    for (const QString& text : {u"B"_s, u"許可 更新　着手金"_s}) {
        SCOPED_TRACE(text.toStdString());
        f.db().execute(u"DELETE FROM Dny WHERE Dno = 5"_s);
        rows.addSlip({5, 1, 7, u"2015-04-02"_s, 10000, u"A"_s, 1234});
        rows.addSlip({5, 2, 7, u"2015-04-02"_s, 5000, text, 2000});
        f.db().execute(u"UPDATE Dny SET Kubun = 3 WHERE Dno = 5 AND Eda = 2"_s);
        const QStringList closedUp =
            slip1 + QStringList{u"5|1|2015-04-02|5000|%1|2000|1|3"_s.arg(text)} + slip6 + intakes;
        play({
            {"load slip 5", [&] { window->Exec(5); },
             slip1 + slip5 + QStringList{u"5|2|2015-04-02|5000|%1|2000|1|3"_s.arg(text)} + slip6 +
                 intakes},
            {"line 1 to 0, 保存(F10): line 2 moves up with its case",
             [&] {
                 typeAmount(u"0"_s);
                 s().saveButton->click();
             },
             closedUp, u"保存しました。"_s},
            {"領収書(F9) saves again: nothing moves",
             [&] {
                 choosePrinter();
                 s().receiptButton->click();
             },
             closedUp},
            {"F10 once more: nothing moves", [&] { press(Qt::Key_F10); }, closedUp},
        });
    }
}

// Found by the sequence driver: the refusal was told twice, once by the
// amount box and once by the step of the button that took the focus.
TEST_F(DnyFrmSequenceTable, AClickAwayFromAWrongAmountIsToldOnceAndDoesNotAct) {
    const QStringList untouched = slip1 + slip5 + slip6 + intakes;
    play({
        {"a date typed into the amount of an empty slip",
         [&] {
             QTest::mouseClick(s().eGaku[0], Qt::LeftButton);
             QTest::keyClicks(s().eGaku[0], u"2024/2/30"_s);
         },
         untouched},
        {"a click on 保存(F10) is told once and saves nothing",
         [&] {
             QTest::mouseClick(s().saveButton, Qt::LeftButton);
             QCoreApplication::processEvents();
             EXPECT_EQ(alerts().size(), 1);
             EXPECT_EQ(focused(), s().eGaku[0]);
         },
         untouched, u"金額を正しく入れて下さい。"_s},
    });
}

TEST_F(DnyFrmSequenceTable, AnAmountThatIsNotANumberIsRefusedAndKept) {
    const QStringList untouched = slip1 + slip5 + slip6 + intakes;
    play({
        {"load the retainer slip", [&] { window->Exec(1); }, untouched},
        {"abc then F10",
         [&] {
             typeAmount(u"abc"_s);
             press(Qt::Key_F10);
         },
         untouched, u"金額を正しく入れて下さい。"_s},
        {"the text stays", [&] { EXPECT_EQ(s().eGaku[0]->text(), u"abc"_s); }, untouched},
        {"leaving the box is refused",
         [&] {
             s().eNaiyo[0]->setFocus();
             QCoreApplication::processEvents();
             EXPECT_EQ(focused(), s().eGaku[0]);
             EXPECT_EQ(s().eGaku[0]->text(), u"abc"_s);
         },
         untouched, u"金額を正しく入れて下さい。"_s},
        {"Enter is refused", [&] { press(Qt::Key_Return); }, untouched,
         u"金額を正しく入れて下さい。"_s},
        {"F9 is refused after the printer choice",
         [&] {
             choosePrinter();
             press(Qt::Key_F9);
             EXPECT_TRUE(f.output.documents.documents.empty());
         },
         untouched, u"金額を正しく入れて下さい。"_s},
        {"full-width digits are a number",
         [&] {
             s().eGaku[0]->setFocus();
             s().eGaku[0]->setText(u"３５,０００"_s);
             s().saveButton->click();
         },
         QStringList{u"1|1|2015-03-20|35000|許可 新規　着手金|3000|1|1"_s} + slip5 + slip6 +
             QStringList{u"intake|2000|20000"_s, u"intake|3000|35000"_s},
         u"保存しました。"_s},
    });
}

TEST_F(DnyFrmSequenceTable, ASaveThatEmptiesTheSlipAsksTheDeleteQuestionFirst) {
    const QStringList untouched = slip1 + slip5 + slip6 + intakes;
    play({
        {"load the retainer slip", [&] { window->Exec(1); }, untouched},
        {"0 then F10, いいえ: nothing saved",
         [&] {
             typeAmount(u"0"_s);
             f.services.queueYesNo(false);
             press(Qt::Key_F10);
             EXPECT_EQ(f.services.callsOf(ui::ScriptedUiServices::CallKind::AskYesNo)
                           .back()
                           .texts.first(),
                       u"この伝票を削除します。"_s);
         },
         untouched},
        {"the screen stays", [&] { EXPECT_EQ(box(SlipNoBox).text(), u"1"_s); }, untouched},
        {"F10 again, はい: deleted as 削除(F2) deletes, advance fee cleared",
         [&] {
             f.services.queueYesNo(true);
             press(Qt::Key_F10);
         },
         slip5 + slip6 + QStringList{u"intake|2000|20000"_s, u"intake|3000|0"_s}},
        {"the screen is cleared", [&] { EXPECT_EQ(box(SlipNoBox).text(), u"6"_s); },
         slip5 + slip6 + QStringList{u"intake|2000|20000"_s, u"intake|3000|0"_s}},
    });
}

} // namespace
} // namespace kadrelo::testing
