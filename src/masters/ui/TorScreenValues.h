// The client register's screen read into a client entry and a client entry
// shown on it: boxes, the category by its code, the texts of the
// honorific, title and organisation-word lists and the organisation-word
// option.
#pragma once

#include "masters/core/ClientEntry.h"
#include "masters/core/ClientEntryAids.h"
#include "masters/ui/TorScreen.h"

namespace kadrelo::masters {

ClientEntry entryOnScreen(const TorScreen& screen);
// Every field of the entry except its code; an organisation-word flag
// other than 0, 1 or 2 leaves the options as they are.
void showEntry(const TorScreen& screen, const ClientEntry& entry);

AddressBoxes addressOnScreen(const TorScreen& screen);
void showAddress(const TorScreen& screen, const AddressBoxes& address);

} // namespace kadrelo::masters
