// A printer's page as a drawing target. Each page is drawn into a PDF at
// 1440 dots an inch (one dot, one twip) on the printer's paper and
// orientation, with its origin at the corner of the printer's printable
// area, and sent through the printing system as one job that asks for no
// scaling, so what is drawn at a place lands at that place on the paper. A
// dropped page, or one the printer refuses, leaves nothing behind.
#pragma once

#include "platform/print/PainterTarget.h"
#include "platform/print/Printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <memory>

namespace kadrelo::print {

class PrinterTarget : public PainterTarget {
public:
    // The printer's set-up is read here: a target made after the printer
    // choice draws for the printer chosen. A paper the printer does not
    // name is A4.
    PrinterTarget(Printers& printers, QString printer);
    ~PrinterTarget() override;

    // Where the printable area begins on the paper, whole millimetres.
    QPoint printableOffsetMm() const { return {m_margins.left(), m_margins.top()}; }

    void beginPage() override;
    void endPage() override;
    void discardPage() noexcept override;
    int scaleWidth() const override;
    void setPaper(int paperCode, int orientation) override;

protected:
    QPainter& painter() override;

private:
    void closePage() noexcept;

    Printers& m_printers;
    QString m_printer;
    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation;
    QMargins m_margins; // whole millimetres
    QList<QPageSize> m_supported;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace kadrelo::print
