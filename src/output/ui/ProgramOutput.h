// The output context of the running program: one LibreOffice engine for the
// whole run, the machine's printers through CUPS, and documents shown in the
// preview window or printed. Nothing starts when this is made: the office
// is launched early once the user has logged in (or with the first
// document), is started afresh when it has died, and ends when this object
// goes, which main() lets happen after every window.
// Tests may hand in another engine and printers and keep the rest.
#pragma once

#include "startup/ui/OutputContext.h"

#include <memory>

namespace kadrelo::ui {
class UiServices;
}

namespace kadrelo::output {

class PrinterDocumentOutput;

class ProgramOutput {
public:
    explicit ProgramOutput(ui::UiServices& ui);
    ProgramOutput(std::unique_ptr<sheet::SheetEngine> engine,
                  std::unique_ptr<print::Printers> printers, ui::UiServices& ui);
    ~ProgramOutput();
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    OutputContext& context() { return m_context; }

private:
    std::unique_ptr<sheet::SheetEngine> m_engine;
    std::unique_ptr<print::Printers> m_printers;
    std::unique_ptr<PrinterDocumentOutput> m_documents;
    OutputContext m_context;
};

} // namespace kadrelo::output
