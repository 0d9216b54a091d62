// The help window: our own page of a context number from the data folder's
// "Help" folder, or a short notice when that page does not exist.
#include "platform/ui/HelpWindow.h"

#include "support/WidgetTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        testing::widgetTestApp();
        QDir(m_folder.path()).mkdir(u"Help"_s);
        writePage(10061, u"<html><body><p>基本操作</p></body></html>"_s);
    }

    void writePage(int contextId, const QString& html) {
        QFile page(HelpWindow::pagePath(m_folder.path(), contextId));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(html.toUtf8());
    }

    QTemporaryDir m_folder;
};

TEST_F(HelpWindowTest, PagesLiveInTheHelpFolderByNumber) {
    EXPECT_EQ(HelpWindow::pagePath(u"/data"_s, 10000), u"/data/Help/10000.html"_s);
}

TEST_F(HelpWindowTest, ShowsThePageOrANoticeAndThePageAgainAfterIt) {
    HelpWindow help(m_folder.path());
    const struct {
        int contextId;
        QString shown;
    } rows[] = {
        {10061, u"基本操作"_s},
        {20001, u"このヘルプページはまだありません。(No. 20001)"_s},
        {10061, u"基本操作"_s},
    };
    for (const auto& row : rows) {
        help.showContext(row.contextId);
        EXPECT_EQ(help.browser().toPlainText(), row.shown) << "context " << row.contextId;
    }
}

} // namespace
} // namespace kadrelo::ui
