// The preview has no window of its own to belong to: it is modal over the
// whole program.
#include "output/ui/ProgramOutput.h"

#include "output/ui/PrinterDocumentOutput.h"
#include "platform/print/CupsPrinters.h"
#include "platform/sheet/LibreOfficeEngine.h"

namespace kadrelo::output {

ProgramOutput::ProgramOutput(ui::UiServices& ui)
    : ProgramOutput(std::make_unique<sheet::LibreOfficeEngine>(),
                    std::make_unique<print::CupsPrinters>(), ui) {}

ProgramOutput::ProgramOutput(std::unique_ptr<sheet::SheetEngine> engine,
                             std::unique_ptr<print::Printers> printers, ui::UiServices& ui)
    : m_engine(std::move(engine)), m_printers(std::move(printers)),
      m_documents(std::make_unique<PrinterDocumentOutput>(*m_printers, ui)),
      m_context(OutputContext{*m_engine, *m_printers, *m_documents}) {}

// The engine ends its office here, the last of the three to go.
ProgramOutput::~ProgramOutput() = default;

} // namespace kadrelo::output
