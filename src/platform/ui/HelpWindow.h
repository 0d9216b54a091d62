// The help window: shows the program's own help page of a context number.
// Pages are HTML files in the data folder's "Help" folder, named after their
// number ("10061.html"); links between pages work as in a browser.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace kadrelo::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& dataFolder, QWidget* parent = nullptr);

    static QString pagePath(const QString& dataFolder, int contextId);

    // Loads the page of the number, or a short notice when there is none.
    void showContext(int contextId);

    QTextBrowser& browser() const { return *m_browser; }

private:
    QString m_dataFolder;
    QTextBrowser* m_browser = nullptr;
};

} // namespace kadrelo::ui
