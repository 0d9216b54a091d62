// The print script's sheets drawn for the preview: each sheet is painted in
// twips onto a white picture of the page at the screen's resolution, so it
// shows at its true size, and ending the sheet shows it in the preview
// window until the user closes it. Text is measured as on the printer, so
// what fits in the preview fits on paper.
#pragma once

#include "platform/print/PainterTarget.h"
#include "platform/print/Printers.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace kadrelo::ui {
class UiServices;
}

namespace kadrelo::output {

// The printer's drawable page (its paper, turned with the orientation,
// less the unprintable margins), in twips.
QSize drawablePageTwips(const print::PrinterSetup& setup);

class PreviewTarget : public print::PainterTarget {
public:
    // setup: the chosen printer's, whose drawable page the sheet shows;
    // screenDpi: the screen's dots an inch.
    PreviewTarget(ui::UiServices& ui, const print::PrinterSetup& setup, qreal screenDpi);
    ~PreviewTarget() override;

    void beginPage() override;
    // Shows the sheet modally in the preview window.
    void endPage() override;
    void discardPage() noexcept override;
    int scaleWidth() const override { return m_pageTwips.width(); }
    // A paper the printer lists: its drawable page, turned, becomes the sheet.
    void setPaper(int paperCode, int orientation) override;

protected:
    QPainter& painter() override;

private:
    void closePage() noexcept;

    ui::UiServices& m_ui;
    print::PrinterSetup m_setup;
    QSize m_pageTwips;
    qreal m_screenDpi;
    bool m_pageBegun = false;
    QImage m_sheet;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace kadrelo::output
