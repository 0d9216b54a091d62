/*
 * Changes the default printer, with a message box on refusal, and works out a page size in twips
 * from the default printer's set-up. Neither procedure keeps state: each asks the Printers object
 * anew.
 */
#include "output/ui/PrinterProcedures.h"

#include "platform/print/PaperList.h"
#include "platform/print/Printers.h"
#include "platform/ui/UiServices.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// An inch is 1440 twips and 25.4 mm, so a millimetre is about 56.69 twips; an A4 page of 210 x 297
// mm comes out as 11906 x 16838.
constexpr double TwipsPerMillimetre = 1440 / 25.4;

// Halves to the even number, the rounding of the default floating-point mode.
std::int32_t roundedTwips(double millimetres) {
    return static_cast<std::int32_t>(std::nearbyint(millimetres * TwipsPerMillimetre));
}

} // namespace

void SetDefPrinter(print::Printers& printers, ui::UiServices& ui, const QString& printerName) {
    const print::PrinterResult result = printers.setDefaultPrinter(printerName);
    if (!result.succeeded)
        ui.messageBox(u"通常のプリンターに設定できませんでした。\n"_s + result.failure, QString(),
                      ui::BoxIcon::None);
}

bool PaperSizeTwips(const print::Printers& printers, std::int16_t paperCode, std::int32_t& width,
                    std::int32_t& height) {
    const print::PrinterSetup setup = printers.setup(printers.defaultPrinter());
    if (setup.supportedPageSizes.isEmpty())
        return false;
    // The paper number only decides whether there is an answer; the size comes from the page set
    // up now. An unlisted paper still returns true, so callers must fill width and height
    // beforehand.
    if (!print::listsPaper(setup.supportedPageSizes, paperCode) || !setup.pageSize.isValid())
        return true;
    // Millimetres, as Qt's point sizes are whole points.
    QSizeF page = setup.pageSize.size(QPageSize::Millimeter);
    if (setup.orientation == QPageLayout::Landscape)
        page.transpose();
    width = roundedTwips(page.width());
    height = roundedTwips(page.height());
    return true;
}

} // namespace kadrelo::output
