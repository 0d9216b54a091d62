// The database backup: a checked copy of the open database under a
// time-stamped name in the backup folder. The copy is written beside its
// final name as "<name>.part" through the engine's online backup (so rows
// still in the write-ahead log are copied too), checked with the engine's
// integrity check, readable by the owner only, and only then given its
// name; it never replaces a file. A failed or unchecked copy leaves no file,
// and the copies an interrupted backup left under their passing name are
// removed by the next backup into the folder.
#pragma once

#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kadrelo::setup {

// The folder the backup window proposes, ending in "/": the stored folder;
// the data folder's "BackUp/" when it is empty; the "Backup" folder in the
// home folder for a missing setting or a Windows drive path ("c:\Backup").
QString proposedBackupFolder(const QString& backupPath, const QString& dataFolder,
                             const QString& homeFolder);

// The folder text with a final "/".
QString backupFolderOf(const QString& typed);

// Copies the database into the folder (made with every missing level) as
// "Zurizu" + stamp of `now` + ".MDB". Returns the copy's path, or nothing
// when it could not be written or did not check out.
std::optional<QString> backupDatabase(const db::Database& db, const QString& folder,
                                      const QDateTime& now);

// "システムを一旦終了します。(" + folder + "へコピーしました。" or the failure text.
QString backupDoneText(const QString& folder);
QString backupFailedText();
// "バックアップ先のフォルダを入れて下さい。": the folder box is empty.
QString noBackupFolderText();

} // namespace kadrelo::setup
