// Saving, reading, walking and deleting clients with their note lines on a
// fresh data folder: what the rows hold afterwards, the renumbering of a
// taken code, the guards of a delete and the one transaction of a save.
#include "masters/core/ClientStore.h"

#include "platform/db/DbError.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

// Each test starts with an empty client table in a folder of its own. Clients go in through the
// store or, where a state is needed that a save would not produce, by direct SQL.
class ClientStoreTest : public ::testing::Test {
protected:
    // Reads a single value as text straight from the table. This shows what is really stored, for
    // example a blank that the store itself gives back as an empty text.
    QString text(const QString& sql, const db::Params& params = {}) {
        return db().scalar(sql, params).toText();
    }
    db::Database& db() { return folder.db(); }

    // A client that passes the save checks although its middle phone part is empty. Tests copy it
    // and change only what they are about.
    static ClientEntry yamada() {
        ClientEntry e;
        e.tel0 = u"03"_s;
        e.tel2 = u"1234"_s;
        e.code = u"1"_s;
        e.kubunCode = 1;
        e.namae = u"山田　太郎"_s;
        e.kana = u"ﾔﾏﾀﾞ ﾀﾛｳ"_s;
        e.keisyou = u"様"_s;
        e.yubin = u"1234567"_s;
        e.addr1 = u"東京都"_s;
        e.addr3 = u"1-2-3 ﾋﾞﾙ"_s;
        e.sime = u"20"_s;
        return e;
    }

    // The store works on this folder's database, so the folder must be declared first and outlive
    // it.
    fixtures::TempDataFolder folder;
    ClientStore store{folder.db()};
};

TEST_F(ClientStoreTest, SaveStoresTheRecordWithItsComputedFields) {
    // NewRecord asks for a new client; later tests pass the code of the client on display here
    // instead, which makes the save a change of that row.
    const ClientSaveResult result = store.save(yamada(), NewRecord, {});
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.outcome.status, SaveStatus::Saved);
    EXPECT_EQ(result.outcome.code, 1);
    EXPECT_FALSE(result.outcome.renumbered);

    EXPECT_EQ(text(u"SELECT Namae FROM Tor WHERE Code = 1"_s), u"山田　太郎"_s);
    EXPECT_EQ(text(u"SELECT Ryaku FROM Tor WHERE Code = 1"_s), u"山田太郎"_s);
    EXPECT_EQ(text(u"SELECT barcode FROM Tor WHERE Code = 1"_s), u"12345671-2-3"_s);
    // An empty text box is written as one blank, not as NULL or an empty string. Katagaki below
    // shows the same for a field the entry never set.
    EXPECT_EQ(text(u"SELECT Tel1 FROM Tor WHERE Code = 1"_s), u" "_s);
    EXPECT_EQ(text(u"SELECT Sime FROM Tor WHERE Code = 1"_s), u"20"_s);
    EXPECT_EQ(text(u"SELECT Katagaki FROM Tor WHERE Code = 1"_s), u" "_s);
    // Code 1 is now taken, so the next free one is 2.
    EXPECT_EQ(store.nextFreeCode(), 2);

    const std::optional<ClientEntry> shown = store.find(u"1");
    ASSERT_TRUE(shown);
    ClientEntry expected = yamada();
    expected.tel1 = QString(); // a stored blank reads as an empty text
    EXPECT_EQ(*shown, expected);
}

TEST_F(ClientStoreTest, TextsAreCutToTheirFieldsAndTheBarcodeKeptWhenNotDerived) {
    ClientEntry e = yamada();
    e.rank = u" Ab "_s;
    e.tel1 = u"123456"_s;
    // A full-width character counts as two bytes, so 14 bytes hold the first seven characters. The
    // cut must not fall inside a character. The phone part above is cut from six digits to four in
    // the same way.
    e.tanto = u"長い長い担当者の名前"_s; // 20 bytes into 14
    ASSERT_FALSE(store.save(e, NewRecord, {}).refusal);
    EXPECT_EQ(text(u"SELECT Rank FROM Tor WHERE Code = 1"_s), u"Ab"_s);
    EXPECT_EQ(text(u"SELECT Tel1 FROM Tor WHERE Code = 1"_s), u"1234"_s);
    EXPECT_EQ(text(u"SELECT Tanto FROM Tor WHERE Code = 1"_s), u"長い長い担当者"_s);

    // Without a street part the barcode is not written: a changed row keeps
    // the one it had.
    e.addr3.clear();
    // The barcode needs both the postal code and the third address box. With the latter empty
    // nothing is derived, and the column is left out of the update instead of being cleared.
    ASSERT_EQ(store.save(e, 1, {}).outcome.status, SaveStatus::Saved);
    EXPECT_EQ(text(u"SELECT barcode FROM Tor WHERE Code = 1"_s), u"12345671-2-3"_s);
    e.code = u"2"_s;
    ASSERT_EQ(store.save(e, NewRecord, {}).outcome.status, SaveStatus::Saved);
    // A new row has no earlier barcode to keep, so the column stays NULL.
    EXPECT_TRUE(db().scalar(u"SELECT barcode FROM Tor WHERE Code = 2"_s).isNull());
}

TEST_F(ClientStoreTest, RefusedSaveWritesNothing) {
    ClientEntry e = yamada();
    e.sime.clear();
    // A note is passed along to prove that the refusal comes before any write, to the notes as
    // well as to the client.
    const ClientSaveResult result =
        store.save(e, NewRecord, {{QString(), u"項目"_s, u"内容"_s, {}}});
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->message, u"締日が入力されていません。"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Tor"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou"_s), u"0"_s);
}

TEST_F(ClientStoreTest, TakenCodeInNewModeGoesToTheNextFreeOne) {
    ASSERT_FALSE(store.save(yamada(), NewRecord, {}).refusal);
    ClientEntry other = yamada();
    other.namae = u"鈴木"_s;
    // The entry still carries code 1, which the first client holds. In new mode this is no error:
    // the client gets code 2, and the result reports the code really used.
    const ClientSaveResult result =
        store.save(other, NewRecord, {{QString(), u"連絡"_s, u"午前中"_s, {}}});
    EXPECT_EQ(result.outcome.status, SaveStatus::Saved);
    EXPECT_EQ(result.outcome.code, 2);
    EXPECT_TRUE(result.outcome.renumbered);
    EXPECT_EQ(text(u"SELECT Namae FROM Tor WHERE Code = 1"_s), u"山田　太郎"_s);
    EXPECT_EQ(text(u"SELECT Namae FROM Tor WHERE Code = 2"_s), u"鈴木"_s);
    // The notes follow the code the client was written under.
    EXPECT_EQ(text(u"SELECT TorCode FROM TorBikou"_s), u"2"_s);
}

TEST_F(ClientStoreTest, ShownClientGoneWritesNothing) {
    ClientEntry e = yamada();
    e.code = u"9"_s;
    // Client 9 is given as the one on display but has no row. The save must not turn into an
    // insert, and the note must not be stored without its client.
    const ClientSaveResult result = store.save(e, 9, {{QString(), u"a"_s, u"b"_s, {}}});
    EXPECT_EQ(result.outcome.status, SaveStatus::RowGone);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Tor"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou"_s), u"0"_s);
}

TEST_F(ClientStoreTest, ShownClientSavedUnderAnotherClientsCodeWritesNothing) {
    ClientEntry suzuki = yamada();
    suzuki.code = u"6"_s;
    suzuki.namae = u"鈴木"_s;
    // Client 6 gets a note so that the test can also see that the refused save leaves the notes of
    // the other client alone.
    ASSERT_EQ(
        store.save(suzuki, NewRecord, {{QString(), u"連絡"_s, u"午前中"_s, {}}}).outcome.status,
        SaveStatus::Saved);
    // Client 5 shown, 6 typed into the code box.
    ClientEntry e = yamada();
    e.code = u"6"_s;
    db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (5, '山田')"_s);
    // Unlike in new mode, a taken code is not replaced by a free one here. The save is refused,
    // because going on would overwrite 鈴木 with the data of client 5.
    const ClientSaveResult result = store.save(e, 5, {});
    EXPECT_EQ(result.outcome.status, SaveStatus::CodeTaken);
    EXPECT_EQ(text(u"SELECT Namae FROM Tor WHERE Code = 6"_s), u"鈴木"_s);
    EXPECT_EQ(loadNotes(db(), 6).size(), 1u);
}

TEST_F(ClientStoreTest, ALockedDatabaseIsRetriedOnceAroundTheWholeSave) {
    // Another copy of the program holds the write lock and finishes its
    // work when the first attempt has met the lock and is logged.
    static std::unique_ptr<db::Database> other;
    // The message handler is a plain function pointer, so its lambda cannot capture anything. The
    // connection and the counter are static so that it can reach them.
    static int retries = 0;
    other = db::Database::open(folder.databasePath());
    // Takes the write lock at once instead of waiting for the first write, so the save below is
    // sure to meet it.
    other->execute(u"BEGIN IMMEDIATE"_s);
    // Shortens the wait for the lock to 20 milliseconds, so the first attempt gives up quickly.
    db().executeScript(u"PRAGMA busy_timeout = 20"_s);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString&) {
            // The log message about the lock serves as the signal that the first attempt has
            // failed. Committing here frees the lock just before the retry; without it the second
            // attempt would meet the lock too.
            if (QByteArrayView(context.category) == "kadrelo.db.lock") {
                ++retries;
                other->execute(u"COMMIT"_s);
            }
        });
    const ClientSaveResult result =
        store.save(yamada(), NewRecord, {{QString(), u"連絡"_s, u"午前中"_s, {}}});
    // The handler is put back before anything is checked, so later messages no longer reach a
    // lambda that uses the other connection.
    qInstallMessageHandler(previous);
    // The static connection would outlive the test. It is closed here, before the fixture removes
    // the folder that holds the database.
    other.reset();

    EXPECT_EQ(retries, 1);
    EXPECT_EQ(result.outcome.status, SaveStatus::Saved);
    EXPECT_EQ(text(u"SELECT Namae FROM Tor WHERE Code = 1"_s), u"山田　太郎"_s);
    // Exactly one note shows that the retry repeated the save as a whole and left nothing over
    // from the first attempt.
    EXPECT_EQ(loadNotes(db(), 1).size(), 1u);
}

TEST_F(ClientStoreTest, NotesAreStoredWithoutStruckOutAndBlankLinesNumberedFromOne) {
    db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                 u"(1, 1, '古い', '行'), (1, 7, '古い', '行'), (2, 1, '他の', '客')"_s);
    // Of the six lines three survive. The one marked × and the two without any text are dropped,
    // while an item alone or a content alone is enough to keep a line. The numbers the lines bring
    // along are ignored: the first comes with 7 and is stored as 1.
    const std::vector<NoteLine> lines = {
        {QString(), u" 連絡 "_s, u"午前中"_s, u"7"_s},
        {u"×"_s, u"消す"_s, u"行"_s, u"1"_s},
        {QString(), u"  "_s, u" "_s, {}},
        {QString(), u"項目だけ"_s, QString(), {}},
        {QString(), QString(), u"内容だけ"_s, {}},
        {QString(), QString(), QString(), {}},
    };
    ASSERT_EQ(store.save(yamada(), NewRecord, lines).outcome.status, SaveStatus::Saved);
    const std::vector<NoteLine> stored = loadNotes(db(), 1);
    const std::vector<NoteLine> expected = {
        {QString(), u"連絡"_s, u"午前中"_s, u"1"_s},
        {QString(), u"項目だけ"_s, QString(), u"2"_s},
        {QString(), QString(), u"内容だけ"_s, u"3"_s},
    };
    EXPECT_EQ(stored, expected);
    // The missing content is stored as a blank, though loadNotes gives it back as an empty text.
    EXPECT_EQ(text(u"SELECT Namae FROM TorBikou WHERE TorCode = 1 AND Eda = 2"_s), u" "_s);
    EXPECT_EQ(loadNotes(db(), 2).size(), 1u);

    // Every line struck out or blank leaves the client without a line.
    ASSERT_EQ(store.save(yamada(), 1, {{u"×"_s, u"a"_s, u"b"_s, u"1"_s}}).outcome.status,
              SaveStatus::Saved);
    EXPECT_TRUE(loadNotes(db(), 1).empty());
}

TEST_F(ClientStoreTest, NoteThatCannotBeWrittenUndoesTheWholeSave) {
    // The client itself is valid; it is the sheer number of notes that cannot be stored. The save
    // throws instead of returning a status, and the client must be gone as well, so both have to
    // be in the same transaction.
    std::vector<NoteLine> lines(40000, NoteLine{QString(), u"項目"_s, u"内容"_s, {}});
    EXPECT_THROW(store.save(yamada(), NewRecord, lines), db::DbError);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Tor"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou"_s), u"0"_s);
}

TEST_F(ClientStoreTest, ClientWithoutClosingDayShowsZero) {
    // Written by SQL because a save would refuse a client without a closing day. The missing day
    // is shown as 0, which the save check does not accept either, so a day has to be typed before
    // this client can be saved.
    db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (4, '佐藤')"_s);
    const std::optional<ClientEntry> shown = store.find(u"4");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sime, u"0"_s);
    EXPECT_EQ(shown->kubunCode, 0);
    EXPECT_FALSE(store.find(u"5"));
}

TEST_F(ClientStoreTest, DeleteChecksTheRowAndItsUsersAndTakesTheNotes) {
    // Clients 1 to 4 are each used by exactly one table, so each refusal can be traced to its own
    // guard. Client 5 is used by none and has two notes.
    db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '甲'), (2, '乙'), (3, '丙'), "
                 u"(4, '丁'), (5, '戊')"_s);
    db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode) VALUES (1, 1, 1)"_s);
    db().execute(u"INSERT INTO Mitumori (Dno, DEda, TorCode) VALUES (1, 1, 2)"_s);
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, TorCode) VALUES (1, 1, 3)"_s);
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode) VALUES (1, 1, 4)"_s);
    db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                 u"(5, 1, 'a', 'b'), (5, 2, 'c', 'd'), (6, 1, 'e', 'f')"_s);

    int asked = 0;
    // Agrees to the delete and counts the questions, so the test can tell a refusal made before
    // asking from one made by the user.
    const auto yes = [&asked] {
        ++asked;
        return true;
    };
    const std::pair<QString, QString> refused[] = {
        {u"1"_s, u"このコードは受付で使用されています。"_s},
        {u"2"_s, u"このコードは見積で使用されています。"_s},
        {u"3"_s, u"このコードは受託で使用されています。"_s},
        {u"4"_s, u"このコードは入金で使用されています。"_s},
    };
    for (const auto& [code, message] : refused) {
        const DeleteOutcome outcome = store.remove(code, yes);
        EXPECT_EQ(outcome.status, DeleteStatus::InUse) << code.toStdString();
        EXPECT_EQ(outcome.inUseMessage, message);
    }
    // Code 6 has a note but no client. Not finding the client ends the delete, so the note is not
    // touched.
    EXPECT_EQ(store.remove(u"6", yes).status, DeleteStatus::NotFound);
    // None of the five attempts so far may have asked: the row and its users are checked first.
    EXPECT_EQ(asked, 0);

    // Uses an answer of its own that does not count. Saying no must leave both notes in place.
    EXPECT_EQ(store.remove(u"5", [] { return false; }).status, DeleteStatus::Cancelled);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou WHERE TorCode = 5"_s), u"2"_s);
    EXPECT_EQ(store.remove(u"5", yes).status, DeleteStatus::Deleted);
    // The one question counted belongs to the delete that went through.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Tor WHERE Code = 5"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou WHERE TorCode = 5"_s), u"0"_s);
    // Lines of a code without a client are another client's business.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TorBikou WHERE TorCode = 6"_s), u"1"_s);
}

TEST(ClientMessagesTest, DeleteQuestionHasNoNameLine) {
    EXPECT_EQ(clientDeleteQuestion(u"12"_s), u"コード : 12を削除してよろしいですか？"_s);
}

} // namespace
