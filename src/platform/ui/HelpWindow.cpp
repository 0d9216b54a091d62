// A plain top-level window around a text browser. Addresses outside the help
// folder (web pages, mail) are handed to the desktop instead of being shown
// here.
#include "platform/ui/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr QSize InitialSize{720, 560};

} // namespace

HelpWindow::HelpWindow(const QString& dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dataFolder(dataFolder), m_browser(new QTextBrowser(this)) {
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(u"ヘルプ"_s);
    resize(InitialSize);
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

QString HelpWindow::pagePath(const QString& dataFolder, int contextId) {
    return QDir(dataFolder).filePath(u"Help/%1.html"_s.arg(contextId));
}

void HelpWindow::showContext(int contextId) {
    const QString path = pagePath(m_dataFolder, contextId);
    if (QFileInfo::exists(path)) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        m_browser->setPlainText(u"このヘルプページはまだありません。(No. %1)"_s.arg(contextId));
    }
}

} // namespace kadrelo::ui
