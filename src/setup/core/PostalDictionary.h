// Replacing the postal-code dictionary (table Zip) by the rows of a
// published dictionary file: an LHA archive holding it, or the file itself
// already extracted. The file may be a Jet database or an SQLite one, told
// by its first bytes; either must hold a table Zip of exactly the four
// dictionary fields and at least one row. The archive is extracted into a
// private temporary folder, never beside it, and the old rows are replaced
// in one transaction, so a refused or failing update keeps them all.
#pragma once

#include "platform/archive/LhaArchive.h"

#include <QString>

#include <optional>
#include <vector>

namespace kadrelo::db {
class Database;
}

namespace kadrelo::setup {

// No dictionary file or archive member larger than this is read.
inline constexpr qint64 PostalSourceMaxBytes = 200LL * 1024 * 1024;

// The member holding the dictionary: the one named as the archive's base
// name with ".mdb" (any case), else the only ".mdb" member; none when
// neither is a regular file.
std::optional<std::size_t> dictionaryMember(const std::vector<archive::LhaMember>& members,
                                            const QString& archiveBaseName);

struct PostalUpdate {
    enum class Outcome { NothingChosen, Replaced, ExtractionFailed, SourceRefused };
    Outcome outcome = Outcome::NothingChosen;
    int rows = 0;   // the rows now in the dictionary, after a replace
    QString reason; // why the source was refused
    // The message the window shows; empty when nothing was chosen.
    QString message() const;
};

// Runs the update from the chosen path (blanks around it ignored; its case
// kept). `alreadyExtracted`: the path names the dictionary file itself.
PostalUpdate updatePostalDictionary(db::Database& db, const QString& chosenPath,
                                    bool alreadyExtracted);

} // namespace kadrelo::setup
