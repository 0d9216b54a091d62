// What every print and export of the run shares: the one spreadsheet engine
// (LibreOffice, started by the first document and kept until the program
// ends), the printers, and where finished documents go (the preview or a
// print job). The program makes it once (output::ProgramOutput); tests join
// the in-memory engine, fake printers and a recording output instead.
// The parts are only declared here: the start-up carries the context to
// the windows and never uses it; the windows that print include the parts.
#pragma once

namespace kadrelo::sheet {
class SheetEngine;
}

namespace kadrelo::print {
class Printers;
}

namespace kadrelo::output {
class DocumentOutput;
}

namespace kadrelo {

struct OutputContext {
    sheet::SheetEngine& engine;
    print::Printers& printers;
    output::DocumentOutput& documents;
};

} // namespace kadrelo
