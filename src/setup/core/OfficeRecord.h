// The office record, the single row of table Com, as the office-information
// window reads and saves it. A save checks the record, writes the whole row
// from the entry in one transaction (adding the row while the table is
// empty, else editing the first row, so the table keeps one row) and then
// sets the session's tax variables from what was stored, so a changed rate
// takes effect at once.
#pragma once

#include "setup/core/OfficeCheck.h"
#include "setup/core/OfficeEntry.h"

#include <optional>

namespace kadrelo {
class Session;
}

namespace kadrelo::setup {

class OfficeRecord {
public:
    explicit OfficeRecord(Session& session) : m_session(session) {}

    // The first row of Com as the window shows it: texts trimmed, the
    // period and the rate without a zero, the class as it stands, and the
    // change date ("yyyy/mm/dd") with the rate before it only when a date
    // is stored. Nothing when the table has no row.
    std::optional<OfficeEntry> read() const;

    // Nothing when the row was stored; otherwise the refusal, with nothing
    // written and the session unchanged. Throws db::DbError when the engine
    // fails; the transaction then leaves the table as it was.
    std::optional<OfficeRefusal> save(const OfficeEntry& entry);

private:
    Session& m_session;
};

} // namespace kadrelo::setup
