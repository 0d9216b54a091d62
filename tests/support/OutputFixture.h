// The output of a test's application context: the in-memory sheet engine,
// fake printers and a document output that records instead of showing or
// printing, joined as the context every window that prints is given.
#pragma once

#include "output/core/RecordingOutput.h"
#include "platform/print/FakePrinters.h"
#include "platform/sheet/MemorySheetEngine.h"
#include "startup/ui/OutputContext.h"

namespace kadrelo::fixtures {

struct TestOutput {
    sheet::MemorySheetEngine engine;
    print::FakePrinters printers;
    RecordingOutput documents;
    OutputContext context{engine, printers, documents};
};

} // namespace kadrelo::fixtures
