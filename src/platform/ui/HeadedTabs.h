// A tab control whose tabs share its width equally and whose chosen tab is
// the heading of its page: a strip in the page's colour with the page's
// caption in a small box of its own colours in the middle.
#pragma once

#include <QColor>
#include <QTabBar>
#include <QTabWidget>

namespace kadrelo::ui {

struct PageCaptionLook {
    QColor strip;
    QColor captionBack;
    QColor captionText;
};

class HeadedTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit HeadedTabBar(QWidget* parent);

    void setLook(const PageCaptionLook& look);
    // The caption's box on the chosen tab.
    QRect captionBox() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageCaptionLook m_look;
};

class HeadedTabs : public QTabWidget {
    Q_OBJECT

public:
    explicit HeadedTabs(QWidget* parent);

    // The tabs' heading, and the ground of every page.
    void setLook(const PageCaptionLook& look);
    HeadedTabBar& headedTabBar() const;
};

} // namespace kadrelo::ui
