// The data side of sending clients to address-label printing, shared by the
// client list, the unpaid list and the renewal window: the chosen rows
// (code and name as the grid shows them) replace the rows of TempDM, each
// with the client's postal code and address, in one unit of work. The
// caller then opens the label window.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace kadrelo::output {

struct DMLabelChoice {
    QString code; // read by ValNum
    QString name;
};

// False, with TempDM left as it was, when nothing is chosen. Texts are
// trimmed, cut to their field's size and stored as " " when blank; Kana and
// barcode stay empty. Identical rows stay apart here: the label run prints
// them once.
bool FillTempDM(db::Database& db, const std::vector<DMLabelChoice>& chosen);

} // namespace kadrelo::output
