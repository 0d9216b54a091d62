// A new data folder: the database file "Zurizu.MDB" with every table, the
// shipped rows and the login password, and the folders the documents use.
// kadrelo-initdb and the test fixtures both make their folders here.
#pragma once

#include <QString>

namespace kadrelo {

inline constexpr char16_t DatabaseFileName[] = u"Zurizu.MDB";
inline constexpr char16_t DefaultLoginPassword[] = u"1";

// Throws db::DbError when the folder already holds a database or cannot be made.
void createDataFolder(const QString& folder, const QString& loginPassword);
// The same, given the login password as it is stored (already hashed).
void createDataFolderWithStoredPassword(const QString& folder, const QString& storedPassword);

} // namespace kadrelo
