// What the three payment lists share, driven the same way in each: a client
// code taken with Enter names the client, the picker opens from its image
// (and from F6 in the code box, except in the balance list), an abandoned
// pick leaves the code as it was, and "画面ｸﾘｱ(F1)" empties the code (and
// the name, except in the unpaid list). "表示" reads beside the window: an
// export straight after it waits for the read; a clear, the window prepared
// anew or a close stops it. A list longer than its first screen shows that
// screen first and then the rest after it; an export straight after 表示
// or once the first screen is in waits for the rest, a clear stops it.
#include "ExportedFile.h"
#include "MoneyListFixture.h"

#include "payments/ui/Minyu_frm.h"
#include "payments/ui/UriNyukinList_frm.h"
#include "payments/ui/ZanList_frm.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QLabel>
#include <QPushButton>

namespace kadrelo::testing {
namespace {

using Kind = ui::ScriptedUiServices::CallKind;

template <typename Window>
struct ListTraits;
template <>
struct ListTraits<Minyu_frm> {
    static constexpr const char16_t* NameLabel = u"sTorNamae";
    static constexpr bool F6Picks = true;
    // Its clear step empties the boxes only.
    static constexpr bool ClearEmptiesName = false;
    static void fillBoxes(Minyu_frm&) {} // up to today
};
template <>
struct ListTraits<UriNyukinList_frm> {
    static constexpr const char16_t* NameLabel = u"sTorNamae";
    static constexpr bool F6Picks = true;
    static constexpr bool ClearEmptiesName = true;
    static void fillBoxes(UriNyukinList_frm& window) {
        window.box(UriNyukinList_frm::ClientBox).setText(u"101"_s);
    }
};
template <>
struct ListTraits<ZanList_frm> {
    static constexpr const char16_t* NameLabel = u"sNamae";
    static constexpr bool F6Picks = false;
    static constexpr bool ClearEmptiesName = true;
    static void fillBoxes(ZanList_frm& window) {
        window.box(ZanList_frm::YearBox).setText(u"2015"_s);
        window.box(ZanList_frm::MonthBox).setText(u"3"_s);
        window.box(ZanList_frm::ClosingDayBox).setText(u"20"_s);
    }
};

template <typename Window>
class PaymentListCommandsTest : public MoneyListTest<Window> {
protected:
    void SetUp() override {
        this->rows.addClient(101, u"山田商店"_s, 20);
        this->addLine({1, 101, u"2015-03-01"_s, 123456});
        this->open();
        ListTraits<Window>::fillBoxes(*this->window);
    }
    QLineEdit& clientBox() { return this->window->box(Window::ClientBox); }
    QLabel& name() {
        return *this->window->template findChild<QLabel*>(
            QString::fromUtf16(ListTraits<Window>::NameLabel));
    }
    std::size_t pickerOpenings() {
        std::size_t count = 0;
        for (const auto& call : this->f.services.callsOf(Kind::ExecModal))
            count += call.texts.contains(u"HelpTor_frm"_s) ? 1 : 0;
        return count;
    }
    void queueAbandonedPick() {
        this->f.services.queueModal([](QDialog& dialog) {
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
    }
};

using Lists = ::testing::Types<Minyu_frm, UriNyukinList_frm, ZanList_frm>;
TYPED_TEST_SUITE(PaymentListCommandsTest, Lists);

TYPED_TEST(PaymentListCommandsTest, ClientCodePickerAndClear) {
    this->clientBox().setFocus();
    this->clientBox().setText(u"101"_s);
    QTest::keyClick(&this->clientBox(), Qt::Key_Return);
    EXPECT_EQ(this->name().text(), u"山田商店"_s);

    this->queueAbandonedPick();
    QTest::mouseClick(this->window->template findChild<ui::ClickableImage*>(u"F6"_s),
                      Qt::LeftButton);
    EXPECT_EQ(this->pickerOpenings(), 1u);
    EXPECT_EQ(this->clientBox().text(), u"101"_s);

    if (ListTraits<TypeParam>::F6Picks)
        this->queueAbandonedPick();
    this->clientBox().setFocus();
    QTest::keyClick(&this->clientBox(), Qt::Key_F6);
    EXPECT_EQ(this->pickerOpenings(), ListTraits<TypeParam>::F6Picks ? 2u : 1u);

    QPushButton* clear = nullptr;
    for (QPushButton* button : this->window->template findChildren<QPushButton*>()) {
        if (button->text() == u"画面ｸﾘｱ(F1)"_s)
            clear = button;
    }
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(this->clientBox().text(), QString());
    EXPECT_EQ(this->name().text(),
              ListTraits<TypeParam>::ClearEmptiesName ? QString() : u"山田商店"_s);
}

TYPED_TEST(PaymentListCommandsTest, CommandsStraightAfterShowWaitForTheReadOrStopIt) {
    TypeParam& frm = *this->window;
    const auto listed = [&] {
        QStringList texts;
        for (const ui::Grid* grid : frm.template findChildren<ui::Grid*>()) {
            for (int r = 1; r < grid->rows(); ++r)
                texts << this->row(*grid, r);
        }
        return texts.join(u'|');
    };

    frm.showButton().click();
    EXPECT_TRUE(frm.reading());
    this->press(Qt::Key_F8);
    EXPECT_FALSE(frm.reading());
    EXPECT_TRUE(listed().contains(u"123,456"_s)) << listed().toStdString();
    EXPECT_TRUE(takeExportedFile(this->f.services).text.contains(u"123456"_s));

    enum class Stop { Clear, PreparedAnew, Close };
    for (const Stop stop : {Stop::Clear, Stop::PreparedAnew, Stop::Close}) {
        ListTraits<TypeParam>::fillBoxes(frm);
        frm.showButton().click();
        ASSERT_TRUE(frm.reading());
        if (stop == Stop::Clear)
            this->press(Qt::Key_F1);
        else if (stop == Stop::PreparedAnew)
            frm.init(); // as the menu does when the window is open already
        else
            frm.close();
        EXPECT_FALSE(frm.reading());
        QTest::qWait(50);
        EXPECT_EQ(listed(), QString()) << "a stopped read shows nothing later";
    }
    EXPECT_EQ(this->f.services.callsOf(Kind::ShowWait).size(),
              this->f.services.callsOf(Kind::HideWait).size());
}

// The two lists whose first screen is read apart, each on clients and
// lines enough to go beyond it.
template <typename Window>
class LongPaymentListTest : public PaymentListCommandsTest<Window> {
protected:
    static constexpr int Clients = 800;

    void SetUp() override {
        {
            db::Transaction adding(this->f.db());
            for (int i = 0; i < Clients; ++i) {
                const std::int32_t code = 1000 + i;
                this->rows.addClient(code, u"得意先%1"_s.arg(code), 20);
                this->addLine({2 * code, code, u"2015-03-01"_s, 1000 + i});
                this->addLine({2 * code + 1, code, u"2015-02-01"_s, 7});
            }
            adding.commit();
        }
        this->open();
        ListTraits<Window>::fillBoxes(*this->window);
    }

    QStringList listed() const {
        QStringList texts;
        const ui::Grid& grid = this->window->list();
        for (int r = 1; r < grid.rows(); ++r)
            texts << this->row(grid, r).join(u',');
        return texts;
    }
};

using SplitLists = ::testing::Types<Minyu_frm, ZanList_frm>;
TYPED_TEST_SUITE(LongPaymentListTest, SplitLists);

TYPED_TEST(LongPaymentListTest, FirstScreenThenTheRestAnExportWaitsAClearStops) {
    TypeParam& frm = *this->window;
    this->clickShow();
    const QStringList whole = this->listed();
    ASSERT_GE(whole.size(), this->Clients); // a line, or a balance, for every client

    // An export straight after 表示, or once the first screen is in, is the
    // whole list.
    for (const bool firstScreenIn : {false, true}) {
        SCOPED_TRACE(firstScreenIn ? "first screen in" : "straight after 表示");
        this->f.services.clearCalls();
        frm.showButton().click();
        if (firstScreenIn) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return frm.list().hasDataRows(); }));
            const QStringList firstScreen = this->listed();
            EXPECT_EQ(firstScreen, whole.mid(0, firstScreen.size()));
        }
        this->press(Qt::Key_F8);
        EXPECT_FALSE(frm.reading());
        EXPECT_EQ(this->listed(), whole);
        const QString exported = takeExportedFile(this->f.services).text;
        EXPECT_TRUE(exported.contains(QString::number(1000 + this->Clients - 1)));
        EXPECT_EQ(this->f.services.callsOf(Kind::ShowWait).size(),
                  this->f.services.callsOf(Kind::HideWait).size())
            << "no wait window left up";
    }

    // A clear once the first screen is in stops the rest.
    frm.showButton().click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm.list().hasDataRows(); }));
    this->press(Qt::Key_F1);
    EXPECT_FALSE(frm.reading());
    QTest::qWait(50);
    EXPECT_EQ(this->listed(), QStringList());
}

} // namespace
} // namespace kadrelo::testing
