// The output context of a measured run: the program's LibreOffice engine
// (started by the first document, as in the program), printers that take
// jobs without a printing system, and a document output that keeps the
// size of each finished PDF instead of showing it.
#pragma once

#include "output/core/DocumentOutput.h"
#include "platform/print/FakePrinters.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "startup/ui/OutputContext.h"

#include <vector>

namespace kadrelo::bench {

class KeptDocuments : public output::DocumentOutput {
public:
    output::OutputResult output(const QString& pdfPath, Mode mode) override;

    // Bytes of each PDF given, in order.
    std::vector<qint64> pdfSizes;
};

struct BenchOutput {
    sheet::LibreOfficeEngine engine;
    print::FakePrinters printers;
    KeptDocuments documents;
    OutputContext context{engine, printers, documents};
};

} // namespace kadrelo::bench
