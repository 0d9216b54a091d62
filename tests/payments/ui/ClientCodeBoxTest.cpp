// Client codes run to five digits: the client register numbers clients up
// to 99999 (the next after 9999 is 10000). Every payment window's client
// box takes such a code whole, typed and left; the slip window opened on a
// slip of client 12858 shows that client with its lists and saves the slip
// under it, never under 1285, another client.
#include "DnyFrmFixture.h"

#include "payments/ui/JikenDny_frm.h"
#include "payments/ui/Minyu_frm.h"
#include "payments/ui/UriNyukinList_frm.h"

#include <functional>

namespace kadrelo::testing {
namespace {

// The window shown active as the shell opens it, and prepared.
template <class Window>
Window& shown(std::unique_ptr<QWidget>& holder, AppContext& app) {
    auto* window = new Window(app);
    holder.reset(window);
    window->show();
    QApplication::setActiveWindow(window);
    window->init();
    return *window;
}

struct ClientBoxCase {
    const char* window;
    std::function<QLineEdit&(std::unique_ptr<QWidget>&, AppContext&)> clientBox;
};

const ClientBoxCase ClientBoxes[] = {
    {"Dny_frm",
     [](auto& holder, auto& app) -> QLineEdit& {
         return *shown<Dny_frm>(holder, app).screen().eBox[payments::ClientBox];
     }},
    {"JikenDny_frm",
     [](auto& holder, auto& app) -> QLineEdit& {
         return *shown<JikenDny_frm>(holder, app).screen().eBox[payments::PaymentClientBox];
     }},
    {"Minyu_frm",
     [](auto& holder, auto& app) -> QLineEdit& {
         return shown<Minyu_frm>(holder, app).box(Minyu_frm::Box::ClientBox);
     }},
    {"UriNyukinList_frm",
     [](auto& holder, auto& app) -> QLineEdit& {
         return shown<UriNyukinList_frm>(holder, app).box(UriNyukinList_frm::Box::ClientBox);
     }},
};

TEST_F(DnyFrmTest, EveryPaymentWindowsClientBoxTakesAFiveDigitCodeWhole) {
    for (const ClientBoxCase& c : ClientBoxes) {
        std::unique_ptr<QWidget> holder;
        QLineEdit& box = c.clientBox(holder, f.app);
        box.setFocus();
        QTest::keyClicks(&box, u"12858"_s);
        ui::CutMaxLen(box); // as leaving the box does
        EXPECT_EQ(box.text(), u"12858"_s) << c.window;
    }
}

TEST_F(DnyFrmTest, ASlipOfAFiveDigitClientShowsAndSavesUnderThatClient) {
    rows.addClient(12858, u"山本"_s);
    rows.addClient(1285, u"別人"_s);
    rows.addBilled(1, 12858, u"2015-03-10"_s, 50000);
    rows.addBilled(2, 1285, u"2015-03-11"_s, 70000);
    rows.addSlip({21, 1, 12858, u"2015-03-20"_s, 50000, u"入金"_s, 1});
    open();
    window->Exec(21);
    EXPECT_EQ(box(payments::ClientBox).text(), u"12858"_s);
    EXPECT_EQ(s().sTorNamae->text(), u"山本"_s);
    ASSERT_EQ(s().List->rows(), 2);
    EXPECT_EQ(row(*s().List, 1), (QStringList{u"1"_s, u"2015/03/10"_s, u"50,000"_s}));

    s().eNaiyo[0]->setText(u"振込"_s);
    s().saveButton->click();
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});
    EXPECT_EQ(f.db().scalar(u"SELECT TorCode FROM Dny WHERE Dno = 21"_s).toLong(), 12858);
    EXPECT_EQ(rows.slipLines(21), QStringList{u"1:50000:振込"_s});
}

} // namespace
} // namespace kadrelo::testing
