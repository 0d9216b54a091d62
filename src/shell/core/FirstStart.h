// The first start of an office: until an office record has been saved, the
// menu screen opens the office-information window instead of itself.
#pragma once

namespace kadrelo::db {
class Database;
}

namespace kadrelo::shell {

// True while table Com has no row. A table that cannot be read counts as
// having one, so an engine failure never traps the user in the office
// window.
bool officeRecordMissing(const db::Database& db);

} // namespace kadrelo::shell
