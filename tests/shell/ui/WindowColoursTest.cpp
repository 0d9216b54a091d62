// The colours the office sets, as the chart, commission and estimate
// windows show them: the tab pages' ground and the chosen tab's heading in
// its own box colours, the in-cell editors, and the chart's work-date boxes
// taking the entry colour with the focus.
#include "ShellFixture.h"

#include "chart/ui/Carte_frm.h"
#include "commission/ui/LineEntryWindow.h"
#include "commission/ui/LineTabs.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/HeadedTabs.h"
#include "platform/ui/OleColor.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace kadrelo::shell::testing {
namespace {

// Distinct from every default, so a colour taken from elsewhere shows.
constexpr OleColor PageColour = 0x00336699;
constexpr OleColor InputColour = 0x0099CC33;

struct Case {
    const char* command;
    OleColor Session::*pageColour;
    QColor captionBack;
    QColor captionText;
    QColor editors; // invalid: the window's editors keep the grid's own
};

class WindowColoursTest : public ShellFixture {
protected:
    static QColor pixel(QWidget& widget, QPoint at) {
        return widget.grab().toImage().pixelColor(at);
    }

    static void expectHeading(const ui::HeadedTabs& tabs, const Case& c) {
        ui::HeadedTabBar& bar = tabs.headedTabBar();
        const QRect box = bar.captionBox();
        const QRect tab = bar.tabRect(bar.currentIndex());
        ASSERT_TRUE(box.isValid());
        EXPECT_EQ(pixel(bar, {box.left() + 1, box.top() + 1}), c.captionBack);
        EXPECT_EQ(pixel(bar, {tab.left() + 3, tab.center().y()}), ui::colorFromOle(PageColour));
        // The tabs share the control's width.
        EXPECT_NEAR(tab.width(), tabs.width() / tabs.count(), 2);
        for (int page = 0; page < tabs.count(); ++page) {
            EXPECT_TRUE(tabs.widget(page)->autoFillBackground());
            EXPECT_EQ(tabs.widget(page)->palette().color(QPalette::Window),
                      ui::colorFromOle(PageColour));
        }
    }
};

TEST_F(WindowColoursTest, PagesHeadingsAndEditors) {
    const std::vector<Case> cases{
        {"Carte", &Session::gColorCarteUketuke, QColor(0, 0, 255), QColor(Qt::white), {}},
        {"Jutaku", &Session::gColorJutakuUketuke, QColor(255, 255, 192), QColor(Qt::black),
         QColor(255, 255, 192)},
        {"Mitumori", &Session::gColorMitumoriUketuke, QColor(192, 255, 192), QColor(Qt::black),
         QColor(192, 255, 192)},
    };
    openMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        session().*c.pageColour = PageColour;
        choose(QString::fromLatin1(c.command));
        QWidget* window = main->mdiArea().activeSubWindow()->widget();
        auto* tabs = window->findChild<ui::HeadedTabs*>(u"SSTab1"_s);
        ASSERT_NE(tabs, nullptr);
        expectHeading(*tabs, c);
        if (auto* lines = dynamic_cast<commission::LineEntryWindow*>(window)) {
            for (const QWidget* editor :
                 {static_cast<QWidget*>(&lines->screen().advances->editor()),
                  static_cast<QWidget*>(&lines->screen().expenses->editor()),
                  static_cast<QWidget*>(window->findChild<ui::GridCellEditor*>(u"ubtbox"_s))}) {
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->palette().color(QPalette::Base), c.editors)
                    << editor->objectName().toStdString();
            }
        }
        closeWindow(window);
    }
}

TEST_F(WindowColoursTest, ChartWorkDateBoxesShowTheFocus) {
    session().gColorInput = InputColour;
    session().gColorWhite = 0x00FFFFFF;
    openMainWindow();
    choose(u"Carte"_s);
    auto* chart = dynamic_cast<Carte_frm*>(main->mdiArea().activeSubWindow()->widget());
    ASSERT_NE(chart, nullptr);
    const chart::CarteScreen& s = chart->screen();
    const QColor input = ui::colorFromOle(InputColour);
    const QColor white(Qt::white);
    const auto base = [](const QLineEdit* box) { return box->palette().color(QPalette::Base); };

    // Clicked in turn, as the user reaches them: each shows the focus and
    // the one left returns to white; a good day hands on to the client code.
    QTest::mouseClick(s.eNen, Qt::LeftButton);
    EXPECT_EQ(base(s.eNen), input);
    QTest::mouseClick(s.eTuki, Qt::LeftButton);
    EXPECT_EQ(base(s.eNen), white);
    EXPECT_EQ(base(s.eTuki), input);
    QTest::mouseClick(s.eHi, Qt::LeftButton);
    EXPECT_EQ(base(s.eTuki), white);
    EXPECT_EQ(base(s.eHi), input);
    QTest::keyClick(s.eHi, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.code);
    EXPECT_EQ(base(s.eHi), white);
}

} // namespace
} // namespace kadrelo::shell::testing
