// The printer procedures of the printer choice: making a printer the
// default, and the page size of the current printer (the default printer)
// for a paper number, in twips, for the label printing.
#pragma once

#include <QString>

#include <cstdint>

namespace kadrelo::print {
class Printers;
}

namespace kadrelo::ui {
class UiServices;
}

namespace kadrelo::output {

// Makes the printer the user's default printer; a refusal is reported in a
// message box and leaves the default as it was.
void SetDefPrinter(print::Printers& printers, ui::UiServices& ui, const QString& printerName);

// When the current printer takes the paper, width and height become its
// page as it is set up now (the whole page, turned with the orientation),
// in twips; else both stay as passed. False, with both unchanged, when the
// printer reports no papers at all.
[[nodiscard]] bool PaperSizeTwips(const print::Printers& printers, std::int16_t paperCode,
                                  std::int32_t& width, std::int32_t& height);

} // namespace kadrelo::output
