/*
 * Refills TempDM under failure reporting and opens the label window only when the fill both ran
 * through and returned true, so a failed fill opens nothing.
 */
#include "output/ui/LabelWindowOpener.h"

#include "startup/ui/AppContext.h"
#include "startup/ui/FailureReport.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

void openLabelWindow(AppContext& app, const std::vector<DMLabelChoice>& chosen) {
    bool filled = false;
    if (!runReported(app.ui, u"DM発行"_s, [&] { filled = FillTempDM(app.session.db(), chosen); }))
        return;
    if (filled)
        app.windowOpener().open(u"DMPublish_frm"_s, entries::Init{});
}

} // namespace kadrelo::output
