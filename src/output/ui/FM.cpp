#include "output/ui/FM.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int TwipsPerInch = 1440;
// The scroll bars run in twips over their whole default range, a step at
// a time.
constexpr int ScrollStepTwips = 30;
constexpr int ScrollRangeTwips = 32767;
constexpr int ScrollBarTwips = 300;
// Where the frame stands, clear of both scroll bars.
constexpr int FrameOffsetTwips = 375;

} // namespace

FM::FM(const QImage& page, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_page(page),
      m_hScroll(new QScrollBar(Qt::Horizontal, this)),
      m_vScroll(new QScrollBar(Qt::Vertical, this)), m_frame(new QFrame(this)),
      m_sheet(new QLabel(m_frame)) {
    setObjectName(u"FM"_s);
    setWindowTitle(u"printTest"_s);
    m_hScroll->setObjectName(u"HScroll1"_s);
    m_vScroll->setObjectName(u"VScroll1"_s);
    m_frame->setObjectName(u"Picture2"_s);
    m_frame->setBackgroundRole(QPalette::Dark);
    m_frame->setAutoFillBackground(true);
    m_sheet->setObjectName(u"Picture1"_s);
    m_sheet->setPixmap(QPixmap::fromImage(m_page));
    m_sheet->resize(m_page.size());
    for (QScrollBar* bar : {m_hScroll, m_vScroll}) {
        bar->setRange(0, ScrollRangeTwips);
        bar->setSingleStep(ScrollStepTwips);
        bar->setPageStep(ScrollStepTwips);
        connect(bar, &QScrollBar::valueChanged, this, &FM::movePage);
    }
    layOut();
    setWindowState(Qt::WindowMaximized);
}

int FM::pixels(int twips) const {
    return static_cast<int>(std::lround(double(twips) * logicalDpiX() / TwipsPerInch));
}

// The frame takes the page's size, as far as the window lets it; the
// left bar runs down the window's inner height, the top bar along the frame.
void FM::layOut() {
    const int bar = pixels(ScrollBarTwips);
    const int offset = pixels(FrameOffsetTwips);
    const QSize room(std::max(0, width() - offset), std::max(0, height() - offset));
    m_frame->setGeometry(offset, offset, std::min(m_page.width(), room.width()),
                         std::min(m_page.height(), room.height()));
    m_hScroll->setGeometry(offset, 0, m_frame->width(), bar);
    m_vScroll->setGeometry(0, offset, bar, std::max(0, height() - offset));
    movePage();
}

void FM::movePage() {
    m_sheet->move(-pixels(m_hScroll->value()), -pixels(m_vScroll->value()));
}

void FM::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

// Only the close box closes the preview.
void FM::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kadrelo::output
