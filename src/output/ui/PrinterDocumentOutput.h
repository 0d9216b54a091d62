// Where the template procedures' documents go in the running program: the
// preview window, or a print job on the default printer, which the printer
// choice has just made the printer the user picked.
#pragma once

#include "output/core/DocumentOutput.h"

class QWidget;

namespace kadrelo::print {
class Printers;
}

namespace kadrelo::ui {
class UiServices;
}

namespace kadrelo::output {

class PrinterDocumentOutput : public DocumentOutput {
public:
    // dialogParent: the window the preview belongs to, if any.
    PrinterDocumentOutput(print::Printers& printers, ui::UiServices& ui,
                          QWidget* dialogParent = nullptr);

    OutputResult output(const QString& pdfPath, Mode mode) override;

private:
    print::Printers& m_printers;
    ui::UiServices& m_ui;
    QWidget* m_dialogParent = nullptr;
};

} // namespace kadrelo::output
