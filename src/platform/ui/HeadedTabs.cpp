/*
 * Paints the chosen tab as a heading over the stock tab bar and gives the pages the same ground
 * colour. HeadedTabs installs the bar and passes each look on to it; the bar keeps the look and
 * reads it at the next paint, while the pages get theirs at once through their palettes.
 */
#include "platform/ui/HeadedTabs.h"

#include <QPainter>

#include <algorithm>

namespace kadrelo::ui {

namespace {

// The design's caption box: 450 by 210 twips on a strip about 270 high.
constexpr double BoxWidthPerHeight = 450.0 / 210.0;
constexpr double BoxHeightShare = 0.75;
constexpr int TextRoomPixels = 6;

} // namespace

HeadedTabBar::HeadedTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(true);
    setDrawBase(false);
}

void HeadedTabBar::setLook(const PageCaptionLook& look) {
    m_look = look;
    update();
}

QRect HeadedTabBar::captionBox() const {
    const QRect tab = tabRect(currentIndex());
    if (!tab.isValid())
        return {};
    const QFontMetrics metrics = fontMetrics();
    // At least the text's height, at most the tab's. A tab 40 high with a font 16 high gives 30,
    // and a width of 64 unless the caption needs more.
    const int height =
        std::min(tab.height(), std::max(metrics.height(), int(tab.height() * BoxHeightShare)));
    const int width = std::max(metrics.horizontalAdvance(tabText(currentIndex())) + TextRoomPixels,
                               int(height * BoxWidthPerHeight));
    return {tab.center().x() - width / 2, tab.center().y() - height / 2 + 1, width, height};
}

// As wide as the control, so the tabs share its whole width.
QSize HeadedTabBar::sizeHint() const {
    QSize hint = QTabBar::sizeHint();
    if (parentWidget())
        hint.setWidth(parentWidget()->width());
    return hint;
}

QSize HeadedTabBar::minimumSizeHint() const {
    // No minimum width, so the tabs don't keep the control from being made narrower.
    return {0, QTabBar::minimumSizeHint().height()};
}

void HeadedTabBar::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    const QRect tab = tabRect(currentIndex());
    // Until a look with a valid strip colour is set, the stock tab shows.
    if (!tab.isValid() || !m_look.strip.isValid())
        return;
    QPainter painter(this);
    // The strip covers the caption the base class has drawn, so the caption is drawn again below,
    // after its box.
    painter.fillRect(tab.adjusted(1, 1, -1, -1), m_look.strip);
    const QRect box = captionBox();
    painter.fillRect(box, m_look.captionBack);
    painter.setPen(m_look.captionText);
    painter.drawText(box, Qt::AlignCenter, tabText(currentIndex()));
}

HeadedTabs::HeadedTabs(QWidget* parent) : QTabWidget(parent) {
    // Has to come before any page is added; headedTabBar() relies on this type for its cast.
    setTabBar(new HeadedTabBar(this));
}

void HeadedTabs::setLook(const PageCaptionLook& look) {
    headedTabBar().setLook(look);
    // Reaches only the pages present now; a page added later needs another call.
    for (int page = 0; page < count(); ++page) {
        QWidget* ground = widget(page);
        ground->setAutoFillBackground(true);
        QPalette palette = ground->palette();
        palette.setColor(QPalette::Window, look.strip);
        ground->setPalette(palette);
    }
}

HeadedTabBar& HeadedTabs::headedTabBar() const {
    return static_cast<HeadedTabBar&>(*tabBar());
}

} // namespace kadrelo::ui
