// The print-script interpreter on the recording target: each line of the
// input is one script line, run as one page, and the same script is run a
// second time so the state carried between pages is driven too. The
// picture keys find one picture, "p.png" (100 × 50 pixels), in the current
// folder. A run either ends its page or fails with a PrintScriptError and
// drops it, never both and never neither.
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFiles.h"

#include "output/core/PB.h"
#include "output/core/PrintScriptError.h"
#include "output/core/RecordingTarget.h"
#include "startup/core/Session.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fuzz;
using namespace kadrelo::output;

namespace {

const QString Picture = u"p.png"_s;

void placePicture() {
    static const bool placed = [] {
        writeScratchFile(Picture, nullptr, 0);
        return QDir::setCurrent(scratchFolder().path());
    }();
    (void)placed;
}

void runPage(PB& pb) {
    RecordingTarget target;
    target.addPicture(Picture, QSize(100, 50));
    bool failed = false;
    try {
        pb.PbPrint(target);
    } catch (const PrintScriptError&) {
        failed = true;
    }
    const int expectedEnded = failed ? 0 : 1;
    if (target.pagesEnded() != expectedEnded || target.pagesDropped() != 1 - expectedEnded)
        broken("a page is either ended or dropped");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    placePicture();
    Session session;
    session.gWareki = 1;
    session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
    PB pb(session);
    pb.PbInit();
    try {
        for (const QString& line : inputLines(data, size))
            pb.PbAddLine(line);
    } catch (const PrintScriptError&) {
        // A script past its last place keeps the lines it has.
    }
    runPage(pb);
    runPage(pb);
    return 0;
}
