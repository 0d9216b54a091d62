// A new data folder: the database file "Zurizu.MDB" with every table, the
// shipped rows and the login password, the folders the documents use, and
// the files the program ships (help pages, the templates of Prt/).
// kadrelo-initdb and the test fixtures both make their folders here; the
// program's start brings an older folder's shipped files up to date.
#pragma once

#include <QString>

namespace kadrelo {

inline constexpr char16_t DatabaseFileName[] = u"Zurizu.MDB";
inline constexpr char16_t DefaultLoginPassword[] = u"1";

// Throws db::DbError when the folder already holds a database or cannot be made.
void createDataFolder(const QString& folder, const QString& loginPassword);
// The same, given the login password as it is stored (already hashed).
void createDataFolderWithStoredPassword(const QString& folder, const QString& storedPassword);

// Copies every shipped file the folder lacks, keeping its sub-folder, so a
// folder made before a file was shipped receives it. A file that is there
// is never replaced: offices edit their templates. Every file is tried;
// then db::DbError names those that could not be made.
void copyMissingShippedFiles(const QString& folder);

} // namespace kadrelo
