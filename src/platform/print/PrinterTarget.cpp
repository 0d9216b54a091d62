#include "platform/print/PrinterTarget.h"

#include "platform/print/PaperList.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

constexpr int TwipsPerInch = 1440;
constexpr qreal TwipsPerMillimetre = TwipsPerInch / 25.4;

} // namespace

PrinterTarget::PrinterTarget(Printers& printers, QString printer)
    : m_printers(printers), m_printer(std::move(printer)) {
    const PrinterSetup setup = m_printers.setup(m_printer);
    m_pageSize = setup.pageSize.isValid() ? setup.pageSize : QPageSize(QPageSize::A4);
    m_orientation = setup.orientation;
    m_margins = setup.printableMarginsMm;
    m_supported = setup.supportedPageSizes;
}

PrinterTarget::~PrinterTarget() {
    closePage();
}

void PrinterTarget::beginPage() {
    closePage();
    m_file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(u"kadrelo-XXXXXX.pdf"_s));
    if (!m_file->open())
        throw DrawingError(DrawingErrorNo::PrinterError,
                           u"印刷用のファイルを作れません: "_s + m_file->errorString());
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(TwipsPerInch);
    m_writer->setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF()));
}

QPainter& PrinterTarget::painter() {
    if (!m_painter) {
        if (!m_writer)
            throw DrawingError(DrawingErrorNo::PrinterError, u"印刷するページがありません。"_s);
        m_painter = std::make_unique<QPainter>(m_writer.get());
        if (!m_painter->isActive())
            throw DrawingError(DrawingErrorNo::PrinterError, u"印刷するページを作れません。"_s);
        m_painter->translate(m_margins.left() * TwipsPerMillimetre,
                             m_margins.top() * TwipsPerMillimetre);
    }
    return *m_painter;
}

void PrinterTarget::endPage() {
    // An empty page is still a page: the painter makes it.
    painter().end();
    m_painter.reset();
    m_writer.reset();
    m_file->close();
    const PrinterResult sent = m_printers.printPdfUnscaled(m_printer, m_file->fileName());
    closePage();
    if (!sent.succeeded)
        throw DrawingError(
            DrawingErrorNo::PrinterError,
            u"プリンタ %1 に印刷できませんでした: %2"_s.arg(m_printer, sent.failure));
}

void PrinterTarget::discardPage() noexcept {
    closePage();
}

void PrinterTarget::closePage() noexcept {
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    m_file.reset();
}

int PrinterTarget::scaleWidth() const {
    QSizeF page = m_pageSize.size(QPageSize::Millimeter);
    if (m_orientation == QPageLayout::Landscape)
        page.transpose();
    const qreal printable = page.width() - m_margins.left() - m_margins.right();
    return static_cast<int>(std::lround(printable * TwipsPerMillimetre));
}

void PrinterTarget::setPaper(int paperCode, int orientation) {
    if (m_painter)
        throw propertyRefused(u"描き始めたページの用紙は変えられません"_s);
    const TargetPaper paper = listedPaper(m_supported, paperCode, orientation);
    m_pageSize = paper.size;
    m_orientation = paper.orientation;
    if (m_writer)
        m_writer->setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF()));
}

} // namespace kadrelo::print
