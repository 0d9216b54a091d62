// The notes and documents of an intake line, row by row: numbering, a
// blank note stored as one blank, what a blank path or intake 0 writes
// (nothing), a stored date kept when the grid's
// text is no date, and a row put back where another row now stands.
#include "commission/core/IntakeNotes.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;

namespace {

class IntakeNotesTest : public ::testing::Test, public fixtures::SessionOnFolder {
protected:
    db::Database& db() { return session.db(); }
    db::Value value(const QString& sql, const db::Params& params = {}) {
        return db().scalar(sql, params);
    }
    std::int64_t rows(const QString& table) {
        return value(u"SELECT COUNT(*) FROM "_s + table).toLong();
    }

    const IntakeLine intake{40, 1, 15};
};

IntakeNote note(std::int16_t meda, std::optional<QDate> date, const QString& text) {
    return {meda, date, text};
}

} // namespace

TEST_F(IntakeNotesTest, NotesAreNumberedFromOneAndBlankTextsAreStoredAsOneBlank) {
    IntakeNotesStore store(db(), intake);
    EXPECT_EQ(store.saveNote(note(0, QDate(2015, 3, 7), u"  初回相談  "_s), RowWrite::Save), 1);
    EXPECT_EQ(store.saveNote(note(0, std::nullopt, u"   "_s), RowWrite::Save), 2);
    EXPECT_EQ(store.saveNote(note(0, std::nullopt, u"書類受領"_s), RowWrite::Save), 3);
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE Dno = 40 AND MEda = 2"_s).toText(),
              u" "_s);
    // A note's text erased is saved erased; it does not come back.
    EXPECT_EQ(store.saveNote(note(3, std::nullopt, QString()), RowWrite::Save), 3);
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE Dno = 40 AND MEda = 3"_s).toText(),
              u" "_s);
    // Another intake line numbers its own notes.
    EXPECT_EQ(IntakeNotesStore(db(), {41, 1, 15}).saveNote(note(0, {}, u"x"_s), RowWrite::Save), 1);

    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE Dno = 40 AND MEda = 1"_s).toText(),
              u"初回相談"_s);
    EXPECT_EQ(value(u"SELECT Hizuke FROM UketukeBiko WHERE Dno = 40 AND MEda = 1"_s).toDate(),
              QDate(2015, 3, 7));
    EXPECT_TRUE(value(u"SELECT Hizuke FROM UketukeBiko WHERE Dno = 40 AND MEda = 3"_s).isNull());
    EXPECT_EQ(value(u"SELECT TorCode FROM UketukeBiko WHERE Dno = 40 AND MEda = 3"_s).toLong(), 15);
}

TEST_F(IntakeNotesTest, ANoteWithoutADateKeepsItsStoredDate) {
    IntakeNotesStore store(db(), intake);
    store.saveNote(note(0, QDate(2015, 3, 7), u"初回相談"_s), RowWrite::Save);
    EXPECT_EQ(store.saveNote(note(1, std::nullopt, u"初回相談（電話）"_s), RowWrite::Save), 1);
    EXPECT_EQ(value(u"SELECT Hizuke FROM UketukeBiko WHERE MEda = 1"_s).toDate(),
              QDate(2015, 3, 7));
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 1"_s).toText(),
              u"初回相談（電話）"_s);
    EXPECT_EQ(rows(u"UketukeBiko"_s), 1);
}

TEST_F(IntakeNotesTest, NothingGoesUnderIntakeZero) {
    IntakeNotesStore none(db(), {0, 1, 15});
    EXPECT_EQ(none.saveNote(note(0, QDate(2015, 3, 7), u"メモ"_s), RowWrite::Save), 0);
    EXPECT_EQ(none.saveDocument({0, u"/tmp/a.pdf"_s}, RowWrite::Save), 0);
    EXPECT_EQ(rows(u"UketukeBiko"_s), 0);
    EXPECT_EQ(rows(u"UketukeSiryo"_s), 0);
}

TEST_F(IntakeNotesTest, ARowPutBackTakesAFreshNumberOnlyWhenItsOwnWasTaken) {
    IntakeNotesStore store(db(), intake);
    // Notes: 1 and 2 stored, 2 deleted, a new note takes 2 again.
    store.saveNote(note(0, {}, u"一"_s), RowWrite::Save);
    store.saveNote(note(0, {}, u"二"_s), RowWrite::Save);
    store.deleteNote(2);
    EXPECT_EQ(store.saveNote(note(0, {}, u"三"_s), RowWrite::Save), 2);
    // Putting "二" back must not overwrite "三".
    EXPECT_EQ(store.saveNote(note(2, {}, u"二"_s), RowWrite::PutBack), 3);
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 2"_s).toText(), u"三"_s);
    // Deleted and put back with its number still free: the same number.
    store.deleteNote(1);
    EXPECT_EQ(store.saveNote(note(1, {}, u"一"_s), RowWrite::PutBack), 1);
    EXPECT_EQ(rows(u"UketukeBiko"_s), 3);

    // Documents follow the same rule.
    EXPECT_EQ(store.saveDocument({0, u"/srv/a.pdf"_s}, RowWrite::Save), 1);
    store.deleteDocument(1);
    EXPECT_EQ(store.saveDocument({0, u"/srv/b.pdf"_s}, RowWrite::Save), 1);
    EXPECT_EQ(store.saveDocument({1, u"/srv/a.pdf"_s}, RowWrite::PutBack), 2);
    EXPECT_EQ(store.saveDocument({0, u"   "_s}, RowWrite::Save), 0);
    store.deleteDocument(0); // never stored: nothing
    EXPECT_EQ(value(u"SELECT Siryo FROM UketukeSiryo WHERE MEda = 1"_s).toText(), u"/srv/b.pdf"_s);
    EXPECT_EQ(rows(u"UketukeSiryo"_s), 2);
}
