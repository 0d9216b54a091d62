// What the three payment lists share, driven the same way in each: a client
// code taken with Enter names the client, the picker opens from its image
// (and from F6 in the code box, except in the balance list), an abandoned
// pick leaves the code as it was, and "画面ｸﾘｱ(F1)" empties the code (and
// the name, except in the unpaid list).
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
};
template <>
struct ListTraits<UriNyukinList_frm> {
    static constexpr const char16_t* NameLabel = u"sTorNamae";
    static constexpr bool F6Picks = true;
    static constexpr bool ClearEmptiesName = true;
};
template <>
struct ListTraits<ZanList_frm> {
    static constexpr const char16_t* NameLabel = u"sNamae";
    static constexpr bool F6Picks = false;
    static constexpr bool ClearEmptiesName = true;
};

template <typename Window>
class PaymentListCommandsTest : public MoneyListTest<Window> {
protected:
    void SetUp() override {
        this->rows.addClient(101, u"山田商店"_s, 20);
        this->open();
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

} // namespace
} // namespace kadrelo::testing
