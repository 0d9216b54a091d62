// The chart's intake fields as the user moves through them: what choosing
// a content fills in and the figures on the way, the checks on getting and
// leaving each field with their questions, and where Enter, Up and leaving
// lead.
#include "CarteFixture.h"

#include <QAbstractItemView>

namespace kadrelo::chart::testing {
namespace {

TEST_F(CarteTest, ChoosingAContentFillsItsFiguresAndTheTaxBoxProposesItsTax) {
    open();
    typeNewIntake();
    EXPECT_EQ(focused(), &box(YearsBox));
    EXPECT_EQ(box(FeeBox).text(), u"1,005"_s);
    EXPECT_EQ(box(TaxBox).text(), u"101"_s);
    EXPECT_EQ(box(AdvancesBox).text(), u"0"_s);
    EXPECT_EQ(box(TotalBox).text(), u"1,106"_s);
    EXPECT_EQ(box(YearsBox).text(), u"5"_s);
    EXPECT_TRUE(chart->hasChanges());

    clickInto(box(FeeBox));
    press(box(FeeBox), Qt::Key_Return);
    EXPECT_EQ(focused(), &box(TaxBox));
    EXPECT_EQ(box(TaxBox).text(), u"100"_s) << "the fee's tax, cut to whole yen";
    press(box(TaxBox), Qt::Key_Return);
    EXPECT_EQ(box(TotalBox).text(), u"1105"_s);
    EXPECT_EQ(focused(), &box(RetainerBox));
}

TEST_F(CarteTest, PassingThroughTheContentOfAStoredIntakeKeepsItsAmounts) {
    addIntake(42);
    db().execute(u"UPDATE Uketuke SET Nyukin = ?, IraiGaku = ? WHERE Dno = 42"_s,
                 {yen(10000), yen(50000)});
    open();
    enterClient(Client);
    clickCell(1, 0);
    ASSERT_TRUE(chart->isStoredIntake());

    clickInto(combo(ContentCombo));
    press(combo(ContentCombo), Qt::Key_Return);
    EXPECT_EQ(box(RetainerBox).text(), u"10,000"_s);
    EXPECT_EQ(box(ContractBox).text(), u"50,000"_s);
    EXPECT_FALSE(chart->hasChanges());
}

// Each check on leaving asks its question; "終了" abandons the entry and
// clears the chart, "OK" returns to the field with the entry as it was.
TEST_F(CarteTest, LeavingAFieldThatIsNotFilledAsksAndEndClearsTheChart) {
    struct Case {
        const char* what;
        std::function<QWidget&()> field;
        std::function<void()> spoil;
        QString message;
    };
    const std::vector<Case> cases{
        {"staff", [this]() -> QWidget& { return combo(StaffCombo); },
         [this] { press(combo(StaffCombo), Qt::Key_Delete); }, u"取扱を選択して下さい。"_s},
        {"category", [this]() -> QWidget& { return combo(CategoryCombo); },
         [this] { typeInto(combo(CategoryCombo), u"該当なし"_s); },
         u"業務分類を選択して下さい。"_s},
        {"content", [this]() -> QWidget& { return combo(ContentCombo); },
         [this] {
             press(combo(ContentCombo), Qt::Key_Delete);
             combo(ContentCombo).hidePopup(); // the list Delete dropped down
         },
         u"業務内容を選択して下さい。"_s},
        {"day", [this]() -> QWidget& { return box(DayBox); }, [this] { box(DayBox).clear(); },
         u"受付日を入れて下さい。"_s},
    };
    for (const bool stay : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(stay ? "OK" : "終了");
            open();
            typeNewIntake();
            clickInto(c.field());
            c.spoil();
            services.clearCalls();
            services.queueYesNo(stay);
            clickInto(box(FeeBox));
            EXPECT_EQ(asked(Call::AskYesNo), QStringList{c.message});
            if (stay) {
                EXPECT_EQ(focused(), &c.field());
                EXPECT_EQ(code().text(), u"7"_s);
            } else {
                EXPECT_EQ(chart->shownClient(), 0);
                EXPECT_EQ(code().text(), QString());
                EXPECT_EQ(focused(), &code());
                EXPECT_FALSE(chart->hasChanges());
            }
            delete chart;
        }
    }
}

TEST_F(CarteTest, DeleteDropsTheBusinessListsAndLeftStaysInABoxWithText) {
    for (const IntakeCombo index : {StaffCombo, CategoryCombo, ContentCombo}) {
        open();
        typeNewIntake();
        clickInto(combo(index));
        press(combo(index), Qt::Key_Delete);
        EXPECT_EQ(combo(index).currentIndex(), -1) << index;
        EXPECT_EQ(combo(index).view()->isVisible(), index != StaffCombo) << index;
        combo(index).hidePopup();
        delete chart;
    }

    open();
    typeNewIntake();
    clickInto(box(ContractBox));
    box(ContractBox).setText(u"50,000"_s);
    box(ContractBox).setCursorPosition(1);
    press(box(ContractBox), Qt::Key_Left);
    EXPECT_EQ(focused(), &box(ContractBox));
    EXPECT_EQ(box(ContractBox).cursorPosition(), 1);
    box(ContractBox).clear();
    press(box(ContractBox), Qt::Key_Left);
    EXPECT_NE(focused(), &box(ContractBox)) << "an empty box goes back";
}

TEST_F(CarteTest, EnterAndUpLeadThroughTheFields) {
    open();
    typeNewIntake();

    // Up in the year box goes back to the client code.
    clickInto(box(YearBox));
    press(box(YearBox), Qt::Key_Up);
    EXPECT_EQ(focused(), &code());

    // With no years, a months box holding 0 keeps the focus; an empty one
    // skips the validity period.
    clickInto(box(MonthsBox));
    box(YearsBox).clear();
    box(MonthsBox).setText(u"0"_s);
    press(box(MonthsBox), Qt::Key_Return);
    EXPECT_EQ(focused(), &box(MonthsBox));
    box(MonthsBox).clear();
    press(box(MonthsBox), Qt::Key_Return);
    EXPECT_EQ(focused(), &box(FeeBox));

    // 3 years from a typed 20080112: the end is filled in.
    box(YearsBox).setText(u"3"_s);
    clickInto(box(ValidFromBox));
    QTest::keyClicks(&box(ValidFromBox), u"20080112"_s);
    EXPECT_EQ(box(ValidFromBox).text(), u"2008/01/12"_s);
    press(box(ValidFromBox), Qt::Key_Return);
    EXPECT_EQ(box(ValidToBox).text(), u"2011/01/11"_s);
    EXPECT_EQ(focused(), &box(ValidToBox));
    box(ValidToBox).setText(u"2008/01/"_s);
    press(box(ValidToBox), Qt::Key_Backspace);
    EXPECT_EQ(box(ValidToBox).text(), u"2008/0"_s);
    // A "/" typed after the aid's is not doubled.
    box(ValidToBox).clear();
    QTest::keyClicks(&box(ValidToBox), u"2027/01/1"_s);
    EXPECT_EQ(box(ValidToBox).text(), u"2027/01/1"_s);

    // Leaving 請負額 in any way lands on the write button.
    clickInto(box(ContractBox));
    clickInto(box(FeeBox));
    EXPECT_EQ(focused(), chart->screen().cmdUTuika);
}

TEST_F(CarteTest, AmountsThatAreNoAmountKeepTheFocus) {
    open();
    typeNewIntake();
    for (const QString& fee : {u"-1"_s, u"99999999999999999999"_s}) {
        SCOPED_TRACE(fee.toStdString());
        clickInto(box(FeeBox));
        box(FeeBox).setText(fee);
        press(box(FeeBox), Qt::Key_Return);
        EXPECT_EQ(focused(), &box(FeeBox));
    }
}

TEST_F(CarteTest, FieldsOfTheIntakeWaitForTheClientAndTheFieldsBeforeThem) {
    open();
    clickInto(box(FeeBox));
    EXPECT_EQ(focused(), &code()) << "no client shown";

    enterClient(Client);
    combo(StaffCombo).setCurrentIndex(-1);
    clickInto(box(FeeBox));
    EXPECT_EQ(focused(), &combo(StaffCombo)) << "the staff comes first";
}

// Another client's code left for the intake shows that client with a new
// intake, once the question about the changes has been answered.
TEST_F(CarteTest, ACodeWithAFractionNamesNoClient) {
    open();
    clickInto(code());
    code().setText(QString::number(OtherClient) + u".5"_s);
    press(code(), Qt::Key_Return);
    EXPECT_EQ(chart->shownClient(), 0);
    EXPECT_EQ(chart->screen().name->text(), QString());
}

TEST_F(CarteTest, AnotherClientsCodeLeftActsAsEnterAfterTheSaveQuestion) {
    open();
    typeNewIntake();
    ASSERT_TRUE(chart->hasChanges());
    clickInto(code());
    code().setText(QString::number(OtherClient));
    services.queueYesNo(false);
    clickInto(box(YearBox));

    EXPECT_EQ(asked(Call::AskYesNo), QStringList{u"データが更新されていません。更新しますか"_s});
    EXPECT_EQ(chart->shownClient(), OtherClient);
    EXPECT_EQ(chart->screen().name->text(), u"佐藤"_s);
    EXPECT_EQ(combo(CategoryCombo).currentIndex(), -1);
    EXPECT_EQ(box(FeeBox).text(), QString());
    EXPECT_FALSE(chart->hasChanges());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Uketuke"_s).toLong(), 0);
}

} // namespace
} // namespace kadrelo::chart::testing
