/*
 * Draws sheets into an image and shows each one in a modal FM window instead of printing it. A
 * page runs from beginPage through painter to endPage; the image is created only at the first
 * painter call, in the paper size valid then. Callers draw in twips, and the painter's scale turns
 * them into screen pixels.
 */
#include "output/ui/PreviewTarget.h"

#include "output/ui/FM.h"
#include "platform/print/PaperList.h"
#include "platform/ui/UiServices.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr qreal TwipsPerInch = 1440;
constexpr qreal TwipsPerMillimetre = TwipsPerInch / 25.4;

int twipsOf(qreal millimetres) {
    return static_cast<int>(std::lround(millimetres * TwipsPerMillimetre));
}

// Landscape swaps the sides before rounding: A4, 210 by 297 mm, becomes 16838 by 11906 twips.
QSize turned(QSizeF millimetres, QPageLayout::Orientation orientation) {
    if (orientation == QPageLayout::Landscape)
        millimetres.transpose();
    return {twipsOf(millimetres.width()), twipsOf(millimetres.height())};
}

} // namespace

// Paper less the unprintable margins, with A4 standing in for an invalid size. Portrait A4 with 5
// mm on each side gives 11906 - 567 = 11339 twips across.
QSize drawablePageTwips(const print::PrinterSetup& setup) {
    const QPageSize paper = setup.pageSize.isValid() ? setup.pageSize : QPageSize(QPageSize::A4);
    const QSize page = turned(paper.size(QPageSize::Millimeter), setup.orientation);
    const QMargins& m = setup.printableMarginsMm;
    return {page.width() - twipsOf(m.left() + m.right()),
            page.height() - twipsOf(m.top() + m.bottom())};
}

PreviewTarget::PreviewTarget(ui::UiServices& ui, const print::PrinterSetup& setup, qreal screenDpi)
    : m_ui(ui), m_setup(setup), m_pageTwips(drawablePageTwips(setup)), m_screenDpi(screenDpi) {}

PreviewTarget::~PreviewTarget() {
    closePage();
}

void PreviewTarget::beginPage() {
    closePage();
    m_pageBegun = true;
}

QPainter& PreviewTarget::painter() {
    if (!m_painter) {
        if (!m_pageBegun)
            throw print::DrawingError(print::DrawingErrorNo::PrinterError,
                                      u"表示するページがありません。"_s);
        // At 96 dpi a pixel is 15 twips, so 11339 twips make an image 756 pixels wide. The minimum
        // of 1 keeps the image from being null, which a QPainter could not draw on.
        const qreal scale = m_screenDpi / TwipsPerInch;
        m_sheet = QImage(std::max(1, int(std::lround(m_pageTwips.width() * scale))),
                         std::max(1, int(std::lround(m_pageTwips.height() * scale))),
                         QImage::Format_RGB32);
        m_sheet.fill(Qt::white);
        m_painter = std::make_unique<QPainter>(&m_sheet);
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_painter->setRenderHint(QPainter::TextAntialiasing);
        m_painter->scale(scale, scale);
    }
    return *m_painter;
}

void PreviewTarget::endPage() {
    // An empty sheet is still shown: a white page.
    painter().end();
    // The painter has to be finished before the image is handed to the preview window.
    m_painter.reset();
    FM preview(m_sheet);
    m_pageBegun = false;
    m_ui.execModal(preview);
}

void PreviewTarget::discardPage() noexcept {
    closePage();
}

// Drops a page without showing it. The painter goes first, since it still draws on the image being
// replaced.
void PreviewTarget::closePage() noexcept {
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_sheet = QImage();
    m_pageBegun = false;
}

void PreviewTarget::setPaper(int paperCode, int orientation) {
    // The image already has the old paper's size once a painter exists; between beginPage and the
    // first painter call a change is still accepted.
    if (m_painter)
        throw print::propertyRefused(u"描き始めたページの用紙は変えられません"_s);
    const print::TargetPaper paper =
        print::listedPaper(m_setup.supportedPageSizes, paperCode, orientation);
    m_setup.pageSize = paper.size;
    m_setup.orientation = paper.orientation;
    m_pageTwips = drawablePageTwips(m_setup);
}

} // namespace kadrelo::output
