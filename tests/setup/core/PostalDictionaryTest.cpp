// The postal-code dictionary update: an archive (stored by our own test
// writer, or compressed by an LHA tool) or an extracted file replaces every
// row; a damaged archive, an unusable source or a failure halfway keeps the
// old rows; nothing is written beside the archive; and the member that
// holds the dictionary is chosen by name. (No Jet file can be made here:
// the Jet reader is tried on a damaged one only.)
#include "setup/core/PostalDictionary.h"

#include "StoredLhaArchive.h"
#include "platform/db/Database.h"
#include "support/FileContents.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;
using kadrelo::testing::StoredMember;

namespace {

using ZipRows = std::vector<QStringList>;

// Order matters twice: `zipRows` is compared with this list as a whole, and the trigger in the
// halfway-failure test refuses "0600000", which must stay behind another row so that one insert
// succeeds first. The empty last field checks that a blank text is carried over.
const ZipRows NewRows{{u"1000001"_s, u"東京都"_s, u"千代田区"_s, u"千代田"_s},
                      {u"0600000"_s, u"北海道"_s, u"札幌市中央区"_s, u""_s}};

// A dictionary file in SQLite form with the given table statement and rows.
QByteArray sqliteDictionary(const QString& folder, const QString& createTable,
                            const ZipRows& rows) {
    // Callers pass the root of the temporary folder, not the quoted folder inside it, so this
    // working file never shows up in the listing of what lies beside the archive.
    const QString path = folder + u"/made.mdb"_s;
    {
        // The block ends `made` before the bytes are read, so the file is complete and no longer
        // in use. Removing it afterwards lets the next call create the same path again, which the
        // bad-source cases rely on.
        auto made = db::Database::create(path);
        made->execute(createTable);
        for (const QStringList& row : rows) {
            db::Params values(row.begin(), row.end());
            made->execute(u"INSERT INTO Zip VALUES (?, ?, ?, ?)"_s, values);
        }
    }
    QByteArray bytes = kadrelo::testing::fileBytes(path);
    QFile::remove(path);
    return bytes;
}

// Four columns, in the order of the four positional placeholders in `sqliteDictionary`. Another
// table statement passed there with rows must also name its table Zip and have four columns, or
// the insert itself fails.
const QString ZipTable = u"CREATE TABLE Zip (Yubin TEXT, Ken TEXT, KuSiGun TEXT, Machi TEXT)"_s;

class PostalDictionaryTest : public ::testing::Test {
protected:
    // Puts in the three old rows that the refusal tests look for: three rows left means that
    // nothing was replaced.
    PostalDictionaryTest() {
        for (const char* code : {"1111111", "2222222", "3333333"})
            db().execute(u"INSERT INTO Zip VALUES (?, '県', '市', '町')"_s,
                         {QString::fromLatin1(code)});
        // A folder name with a quote in it: the path never reaches a statement.
        QDir(temp.path()).mkdir(u"o'data"_s);
    }

    db::Database& db() { return f.session.db(); }
    QString folder() const { return temp.path() + u"/o'data"_s; }

    // Rewrites the file when the name is used again. The default base name matches a member
    // "newzip.mdb" because letter case is ignored in that comparison.
    QString archiveHolding(const std::vector<StoredMember>& members,
                           const QString& name = u"NEWZIP.LZH"_s) {
        const QString path = folder() + u"/"_s + name;
        kadrelo::testing::writeFile(path, kadrelo::testing::storedLhaArchive(members));
        return path;
    }

    // Sorting by rowid gives the rows in the order they were inserted, so comparing with `NewRows`
    // checks the order as well as the texts.
    ZipRows zipRows() {
        ZipRows rows;
        for (db::Recordset rs =
                 db().query(u"SELECT Yubin, Ken, KuSiGun, Machi FROM Zip ORDER BY rowid"_s);
             !rs.eof(); rs.moveNext())
            rows.push_back({rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText(),
                            rs.field(3).toText()});
        return rows;
    }

    fixtures::SessionOnFolder f;
    QTemporaryDir temp;
};

TEST_F(PostalDictionaryTest, AStoredArchiveReplacesEveryRowAndWritesNothingBesideIt) {
    const QByteArray dictionary = sqliteDictionary(temp.path(), ZipTable, NewRows);
    const QString archive = archiveHolding({{"newzip.mdb", dictionary}});
    // An older extracted copy beside the archive is the user's: left alone.
    kadrelo::testing::writeFile(folder() + u"/newzip.mdb"_s, "an older copy");

    // The blanks around the path must be trimmed before the file is opened. The last argument is
    // false for an archive and true for an extracted dictionary.
    const PostalUpdate update = updatePostalDictionary(db(), u"  "_s + archive + u" "_s, false);
    EXPECT_EQ(update.outcome, PostalUpdate::Outcome::Replaced);
    EXPECT_EQ(update.message(), u"処理終了"_s);
    EXPECT_EQ(update.rows, 2);
    EXPECT_EQ(zipRows(), NewRows);
    EXPECT_EQ(kadrelo::testing::fileBytes(folder() + u"/newzip.mdb"_s), "an older copy");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files),
              (QStringList{u"NEWZIP.LZH"_s, u"newzip.mdb"_s}));
}

// The fixture holds the same two rows as `NewRows`, so changing that constant means making this
// archive again with an LHA tool.
TEST_F(PostalDictionaryTest, ACompressedArchiveMadeByAnLhaToolIsRead) {
    const QString fixture = QStringLiteral(KADRELO_SETUP_TEST_DATA) + u"/newzip.lzh"_s;
    const PostalUpdate update = updatePostalDictionary(db(), fixture, false);
    EXPECT_EQ(update.message(), u"処理終了"_s);
    EXPECT_EQ(zipRows(), NewRows);
}

TEST_F(PostalDictionaryTest, AnExtractedFileIsReadWhereItLiesAndLeftAsItWas) {
    const QString path = folder() + u"/Zip Dictionary.mdb"_s;
    kadrelo::testing::writeFile(path, sqliteDictionary(temp.path(), ZipTable, NewRows));
    // The hash taken before and after shows that reading the dictionary in place leaves its bytes
    // unchanged.
    const QByteArray before = kadrelo::testing::fileHash(path);
    EXPECT_EQ(updatePostalDictionary(db(), path, true).message(), u"処理終了"_s);
    EXPECT_EQ(zipRows(), NewRows);
    EXPECT_EQ(kadrelo::testing::fileHash(path), before);
}

TEST_F(PostalDictionaryTest, NothingChosenDoesNothing) {
    // A path of blanks alone counts as no choice: the outcome has its own value and an empty
    // message, so it is neither a success nor a failure to report.
    const PostalUpdate update = updatePostalDictionary(db(), u"   "_s, false);
    EXPECT_EQ(update.outcome, PostalUpdate::Outcome::NothingChosen);
    EXPECT_TRUE(update.message().isEmpty());
    EXPECT_EQ(zipRows().size(), 3u);
}

TEST_F(PostalDictionaryTest, ABadArchiveOrSourceKeepsEveryOldRow) {
    const QByteArray good = sqliteDictionary(temp.path(), ZipTable, NewRows);
    QByteArray flipped = kadrelo::testing::storedLhaArchive({{"newzip.mdb", good}});
    // Counted from the end, the byte lies in the member's data, since only the closing zero byte
    // follows that data. The header keeps the CRC of the good bytes, and a CRC-16 detects any
    // single changed bit.
    flipped[flipped.size() - 100] = static_cast<char>(flipped[flipped.size() - 100] ^ 0x01);
    const QString Failed = u"解凍に失敗しました。"_s;
    const QString Refused = u"郵便番号辞書を更新できませんでした。"_s;

    struct Case {
        const char* what;
        // A function, so that each archive is written just before it is used. Several cases write
        // the same NEWZIP.LZH, and building them all beforehand would leave only the last one's
        // contents there.
        std::function<QString()> archive;
        QString message;
    };
    // The first three cases fail before a dictionary member has been unpacked and give `Failed`;
    // the other five unpack one that cannot serve as a dictionary and give `Refused`.
    const std::vector<Case> cases{
        {"a flipped byte fails the CRC",
         [&] {
             kadrelo::testing::writeFile(folder() + u"/flipped.lzh"_s, flipped);
             return folder() + u"/flipped.lzh"_s;
         },
         Failed},
        {"not an archive",
         [&] {
             kadrelo::testing::writeFile(folder() + u"/plain.lzh"_s, "plain text");
             return folder() + u"/plain.lzh"_s;
         },
         Failed},
        {"no dictionary member",
         [&] {
             return archiveHolding({{"readme.txt", "hello"}});
         },
         Failed},
        {"a member that is no database",
         [&] {
             return archiveHolding({{"newzip.mdb", "hello"}});
         },
         Refused},
        {"a damaged Jet file",
         [&] {
             QByteArray jet(8192, '\x0C');
             // The length is given because the text contains zero bytes, at which a plain literal
             // would end: 4 leading bytes, 15 letters and blanks and a closing zero make 20. Past
             // this Jet signature the file is only filler.
             jet.replace(0, 20, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
             return archiveHolding({{"newzip.mdb", jet}});
         },
         Refused},
        {"no table Zip",
         [&] {
             // The row list has to be empty here, as the helper would insert into a table Zip that
             // this file lacks.
             return archiveHolding(
                 {{"newzip.mdb",
                   sqliteDictionary(temp.path(), u"CREATE TABLE Other (a, b, c, d)"_s, {})}});
         },
         Refused},
        {"other columns",
         [&] {
             // Still four columns, so the helper's inserts work; only the last name differs, which
             // makes the column names the one reason for the refusal.
             return archiveHolding(
                 {{"newzip.mdb",
                   sqliteDictionary(temp.path(),
                                    u"CREATE TABLE Zip (Yubin, Ken, KuSiGun, Banchi)"_s,
                                    NewRows)}});
         },
         Refused},
        {"no rows",
         [&] {
             return archiveHolding({{"newzip.mdb", sqliteDictionary(temp.path(), ZipTable, {})}});
         },
         Refused},
    };
    for (const Case& c : cases) {
        const PostalUpdate update = updatePostalDictionary(db(), c.archive(), false);
        // Only the start is compared, so a message may go on with details after the fixed
        // sentence.
        EXPECT_TRUE(update.message().startsWith(c.message)) << c.what;
        EXPECT_EQ(zipRows().size(), 3u) << c.what;
    }
}

TEST_F(PostalDictionaryTest, AFailureAfterTheOldRowsWereDeletedKeepsThem) {
    // The row "1000001" goes in and "0600000" is then refused, so the failure comes after the
    // delete and one insert. ABORT takes back just the failing statement; the old rows return only
    // if the whole update is rolled back.
    db().execute(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON Zip WHEN NEW.Yubin = '0600000' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    const QString archive =
        archiveHolding({{"newzip.mdb", sqliteDictionary(temp.path(), ZipTable, NewRows)}});
    const PostalUpdate update = updatePostalDictionary(db(), archive, false);
    EXPECT_EQ(update.outcome, PostalUpdate::Outcome::SourceRefused);
    EXPECT_EQ(zipRows().size(), 3u);
    // The count alone would not tell old rows from new ones, so the first code is checked too.
    EXPECT_EQ(zipRows().front().front(), u"1111111"_s);
}

TEST(DictionaryMemberTest, TheMemberNamedAfterTheArchiveElseTheOnlyDatabase) {
    QStringEncoder shiftJis("Shift_JIS");
    // Member names are raw bytes in an archive while the base name is a QString, so the match
    // works only if the bytes are decoded as Shift-JIS.
    const QByteArray japaneseName = shiftJis.encode(u"郵便番号.MDB"_s);
    struct Case {
        const char* what;
        std::vector<archive::LhaMember> members;
        QString baseName;
        // The index into `members`, or nullopt when no member can be chosen.
        std::optional<std::size_t> chosen;
    };
    // A name match wins over position: in the first case index 1 is chosen although "other.mdb"
    // comes earlier. Without a match a single database is taken, but two are ambiguous and give
    // nothing. A folder does not count, even with the right name.
    const std::vector<Case> cases{
        {"named after the archive, any case",
         {{"other.mdb", 1, true}, {"NewZip.MDB", 1, true}},
         u"NEWZIP"_s,
         1},
        {"a Shift-JIS name", {{"a.mdb", 1, true}, {japaneseName, 1, true}}, u"郵便番号"_s, 1},
        {"the only database", {{"readme.txt", 1, true}, {"ken_all.mdb", 1, true}}, u"x"_s, 1},
        {"two databases, neither named",
         {{"a.mdb", 1, true}, {"b.mdb", 1, true}},
         u"x"_s,
         std::nullopt},
        {"the named member is a folder", {{"newzip.mdb", 0, false}}, u"newzip"_s, std::nullopt},
        {"no database", {{"readme.txt", 1, true}}, u"newzip"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionaryMember(c.members, c.baseName), c.chosen) << c.what;
}

} // namespace
