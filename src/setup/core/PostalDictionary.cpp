/*
 * Loads a dictionary file into table Zip. For an archive one member is first extracted into a
 * temporary folder; an extracted file is read where it lies. The source is read wholly into memory
 * as text, and its columns are matched by name, before the old rows are deleted and the new ones
 * inserted. The helpers throw SourceRefused for an unusable source, and updatePostalDictionary
 * turns that, or a database error, into an outcome with a reason.
 */
#include "setup/core/PostalDictionary.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/JetTableReader.h"
#include "platform/db/PreparedStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

// This order gives each index of fieldPositions its meaning, and the INSERT in replaceRows names
// its columns in the same order.
const std::array<QString, 4> ZipFields{u"Yubin"_s, u"Ken"_s, u"KuSiGun"_s, u"Machi"_s};

// Thrown inside the update for a source that cannot be used.
struct SourceRefused {
    QString reason;
};

QString memberName(const QByteArray& stored) {
    QStringDecoder shiftJis("Shift_JIS");
    // Without a Shift_JIS converter the bytes are read as Latin-1, which still gives plain ASCII
    // names correctly.
    if (!shiftJis.isValid())
        return QString::fromLatin1(stored);
    return shiftJis.decode(stored);
}

bool hasMdbSuffix(const QString& name) {
    return name.endsWith(u".mdb"_s, Qt::CaseInsensitive);
}

enum class SourceFormat { Jet, Sqlite, Unknown };

SourceFormat formatOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SourceFormat::Unknown;
    // Twenty bytes cover both signatures: SQLite's fills the first 16, its closing zero byte
    // included, and the Jet or ACE name takes 15 bytes from offset 4. A file too short to hold
    // either is Unknown.
    const QByteArray head = file.read(20);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return SourceFormat::Sqlite;
    const QByteArray engine = head.mid(4, 15);
    if (engine == "Standard Jet DB" || engine == "Standard ACE DB")
        return SourceFormat::Jet;
    return SourceFormat::Unknown;
}

db::TextTable readSqliteZip(const QString& path) {
    auto source = db::Database::openReadOnly(path);
    db::Recordset info = source->query(u"SELECT name FROM pragma_table_info('Zip')"_s);
    if (info.isEmpty())
        throw SourceRefused{u"テーブル Zip がありません。"_s};
    db::TextTable table;
    // Ordinary columns are listed here in the order SELECT * returns them, so value i of a row
    // belongs to name i.
    for (; !info.eof(); info.moveNext())
        table.columns.append(info.field(0).toText());
    db::Recordset rows = source->query(u"SELECT * FROM Zip"_s);
    for (; !rows.eof(); rows.moveNext()) {
        QStringList row;
        for (int i = 0; i < table.columns.size(); ++i)
            row.append(rows.field(i).toText());
        table.rows.push_back(std::move(row));
    }
    return table;
}

db::TextTable readSource(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw SourceRefused{u"ファイルがありません。"_s};
    if (info.size() > PostalSourceMaxBytes)
        throw SourceRefused{u"ファイルが大きすぎます。"_s};
    try {
        switch (formatOf(path)) {
        case SourceFormat::Sqlite:
            return readSqliteZip(path);
        case SourceFormat::Jet:
            return db::readJetTable(path, u"Zip"_s);
        case SourceFormat::Unknown:
            break;
        }
    } catch (const db::DbError& error) {
        // A SourceRefused thrown by readSqliteZip is not a DbError, so it passes this handler and
        // keeps its own reason.
        throw SourceRefused{error.description()};
    }
    throw SourceRefused{u"郵便番号辞書のデータベースではありません。"_s};
}

// Where each dictionary field stands in the source's columns; the source
// must have these four and no other.
std::array<qsizetype, 4> fieldPositions(const QStringList& columns) {
    std::array<qsizetype, 4> positions{};
    for (std::size_t i = 0; i < ZipFields.size(); ++i) {
        positions[i] = -1;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (columns[c].compare(ZipFields[i], Qt::CaseInsensitive) == 0)
                positions[i] = c;
        }
    }
    const bool allFound =
        std::all_of(positions.begin(), positions.end(), [](qsizetype p) { return p >= 0; });
    // Four names found among exactly four columns means that each column is used once. Source
    // columns Machi, Ken, Yubin, KuSiGun give the positions 2, 1, 3, 0.
    if (!allFound || columns.size() != static_cast<qsizetype>(ZipFields.size()))
        throw SourceRefused{u"テーブル Zip の項目が違います。"_s};
    return positions;
}

int replaceRows(db::Database& db, const db::TextTable& source) {
    const auto positions = fieldPositions(source.columns);
    if (source.rows.empty())
        throw SourceRefused{u"テーブル Zip にデータがありません。"_s};
    // Opened only after the column and row checks, so an unsuitable source is refused before
    // anything is deleted.
    db::Transaction transaction(db);
    db.execute(u"DELETE FROM Zip"_s);
    db::PreparedStatement insert(
        db, u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES (?, ?, ?, ?)"_s);
    for (const QStringList& row : source.rows) {
        insert.execute(
            {row[positions[0]], row[positions[1]], row[positions[2]], row[positions[3]]});
    }
    // Counted while the transaction is still open, so a mismatch also undoes the delete.
    const auto stored = db.scalar(u"SELECT COUNT(*) FROM Zip"_s).toLong();
    if (stored != static_cast<std::int64_t>(source.rows.size()))
        throw SourceRefused{u"書き込んだ件数が合いません。"_s};
    transaction.commit();
    return static_cast<int>(stored);
}

} // namespace

std::optional<std::size_t> dictionaryMember(const std::vector<archive::LhaMember>& members,
                                            const QString& archiveBaseName) {
    const QString expected = archiveBaseName + u".mdb"_s;
    std::optional<std::size_t> onlyMdb;
    int mdbCount = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QString name = memberName(members[i].fileName);
        // A member with the expected name settles the search at once: if it is not a regular file
        // the answer is none, even when another ".mdb" member exists. For the base name "zip", the
        // members "a.mdb" and "ZIP.MDB" give index 1.
        if (name.compare(expected, Qt::CaseInsensitive) == 0)
            return members[i].regularFile ? std::optional(i) : std::nullopt;
        if (hasMdbSuffix(name)) {
            ++mdbCount;
            onlyMdb = i;
        }
    }
    // A count of 1 means onlyMdb holds an index, so it may be dereferenced in the second test.
    if (mdbCount != 1 || !members[*onlyMdb].regularFile)
        return std::nullopt;
    return onlyMdb;
}

QString PostalUpdate::message() const {
    switch (outcome) {
    case Outcome::NothingChosen:
        return {};
    case Outcome::Replaced:
        return u"処理終了"_s;
    case Outcome::ExtractionFailed:
        return u"解凍に失敗しました。"_s;
    case Outcome::SourceRefused:
        return u"郵便番号辞書を更新できませんでした。\n"_s + reason;
    }
    return {};
}

PostalUpdate updatePostalDictionary(db::Database& db, const QString& chosenPath,
                                    bool alreadyExtracted) {
    const QString path = chosenPath.trimmed();
    if (path.isEmpty())
        return {};
    // The folder and the extracted file are removed when this object goes out of scope, so it must
    // outlive the reading of sourcePath.
    QTemporaryDir extractionFolder;
    QString sourcePath = path;
    if (!alreadyExtracted) {
        const auto members = archive::readLhaMembers(path);
        const auto member =
            members ? dictionaryMember(*members, QFileInfo(path).completeBaseName()) : std::nullopt;
        sourcePath = extractionFolder.filePath(u"dictionary"_s);
        // The order matters: *member may be read only once it is known to exist, and extraction
        // needs a folder that was really created.
        if (!member || !extractionFolder.isValid() ||
            !archive::extractLhaMember(path, *member, sourcePath, PostalSourceMaxBytes))
            return {PostalUpdate::Outcome::ExtractionFailed, 0, {}};
    }
    try {
        // The source is read completely before replaceRows starts, so a file that cannot be read
        // never opens a transaction.
        const int rows = replaceRows(db, readSource(sourcePath));
        return {PostalUpdate::Outcome::Replaced, rows, {}};
    } catch (const SourceRefused& refused) {
        return {PostalUpdate::Outcome::SourceRefused, 0, refused.reason};
    } catch (const db::DbError& error) {
        return {PostalUpdate::Outcome::SourceRefused, 0, error.description()};
    }
}

} // namespace kadrelo::setup
