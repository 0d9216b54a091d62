// The office's three print settings, kept in zSysFunc rows 2 to 4: preview
// before printing ("1", else "2" for direct printing), invoices for window
// envelopes and the kind of business on invoices and estimates ("1" on,
// "0" off). The print-settings window is their only writer; a save takes
// effect in the running program at once.
#pragma once

#include "platform/db/Database.h"
#include "startup/core/Session.h"

namespace kadrelo::output {

struct PrintSettings {
    bool preview = true;
    bool windowEnvelopes = true;
    bool businessKind = true;

    friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

// The stored settings as the window shows them: a missing row is on, a
// stored text is on only when it reads as 1.
PrintSettings StoredPrintSettings(const db::Database& db);

// Writes the three rows in one unit of work; after the commit gPreview,
// gMadoFutou and gPrtSinki follow them.
void SavePrintSettings(Session& session, const PrintSettings& settings);

} // namespace kadrelo::output
