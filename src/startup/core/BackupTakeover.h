// The takeover of a database copy left in the backup folder at start-up.
// The working file is kept under a time-stamped name beside the new one,
// and the offered copy is renamed so it is not offered again (before
// anything else is moved: a copy that cannot be renamed is not taken over).
// Only a copy that is one of the program's databases, and that no other
// program is writing, is taken over; it is only read until then.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Repair.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kadrelo {

// Year, month, day, hour, minute and second without zero padding:
// 2015-03-05 09:07:02 gives "201535972".
QString takeoverStamp(const QDateTime& moment);

// "Zurizu" + stamp + ".MDB" in the folder; a name already taken (two copies
// in one second, or stamps that read alike) gets "_2", "_3"… instead of
// being overwritten.
QString stampedBackupPath(const QString& folder, const QString& stamp);

enum class TakeoverResult {
    NothingOffered,
    Declined,       // the copy was renamed and the working file kept
    TakenOver,      // the session now works on the copy
    CopyUnreadable, // the copy is not one of the program's databases: renamed, not taken over
    CopyInUse,      // another program is writing the copy: left to be offered at the next start
    Failed,         // a rename or the copy failed; the working file is as it was
};

struct TakeoverOutcome {
    TakeoverResult result = TakeoverResult::NothingOffered;
    // Why a takeover the user asked for did not happen, in the user's words.
    QString reason;
    // Set when the file opened after the takeover had to be repaired.
    std::optional<db::RepairReport> repair;
};

struct TakeoverPlaces {
    QString dataFolder;
    QString backupFolder;
};

// db: the open working database; closed and opened again on a takeover.
// ask: the question "バックアップを取込みますか"; true to take over.
TakeoverOutcome ImportBackup(std::unique_ptr<db::Database>& db, const TakeoverPlaces& places,
                             const QDateTime& now, const std::function<bool()>& ask);

// What the user is told when a takeover after "はい" did not happen.
QString takeoverFailureText(const TakeoverOutcome& outcome);

} // namespace kadrelo
