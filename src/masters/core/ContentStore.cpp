/*
 * Reads, walks, saves and deletes the contents of a category across BNaiyo, which holds a row per
 * kind, and BTatekae, which holds the advance lines per kind. Reads accept typed texts and simply
 * find nothing for an unknown code, while save first checks both codes and then works with a
 * ContentKey. Inside one transaction save either adds a new content under a free number or writes
 * over the shown one; both paths end in writeContent, which handles the kind rows first and the
 * advance lines after them.
 */
#include "masters/core/ContentStore.h"

#include "masters/core/CodeRange.h"
#include "masters/core/MasterMessages.h"
#include "platform/db/DbError.h"
#include "platform/text/Blanks.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/MasterLookups.h"
#include "startup/core/Numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// For queries that bind a typed code. No range is checked here, so a code such as 99999 is looked
// up like any other.
long long keyOf(QStringView typed) {
    return static_cast<long long>(typedCode(typed));
}

// These two fields identify a content, not a single row: a content has one row per kind, so a row
// of any kind is enough for exists to say yes.
const KeyedTable ContentRows{u"BNaiyo"_s, {u"BCode"_s, u"Code"_s}};

} // namespace

QString contentSaveMessage(ContentSaveStatus status) {
    switch (status) {
    // Saved ends in the empty text after the switch. With no default label, a compiler that checks
    // enum switches can point out a new status that has no message.
    case ContentSaveStatus::Saved:
        break;
    case ContentSaveStatus::NoCategory:
        return u"分類が選択されていません。"_s;
    case ContentSaveStatus::CodeOutOfRange:
        return codeRangeMessage(u"BNaiyo");
    case ContentSaveStatus::NoKindRows:
        return u"業務内容を表示してから保存して下さい。"_s;
    case ContentSaveStatus::CodeTaken:
        return keyExistsMessage();
    }
    return {};
}

ContentStore::ContentStore(db::Database& db) : m_db(db) {}

std::optional<CategoryShown> ContentStore::category(QStringView categoryText) const {
    const db::Recordset rs =
        m_db.query(u"SELECT * FROM Bunrui WHERE Code = ?"_s, {keyOf(categoryText)});
    if (rs.eof())
        return std::nullopt;
    return categoryFromRow(rs);
}

std::int32_t ContentStore::nextFreeCode() const {
    return NextCode(m_db, u"BNaiyo");
}

std::optional<ContentKey> ContentStore::storedContent(QStringView categoryText,
                                                      QStringView codeText) const {
    // A ContentKey holds 32-bit numbers, so a code that does not fit gives nothing here instead of
    // being cut down to the key of another content.
    const std::optional<std::int32_t> bcode = longCode(categoryText);
    const std::optional<std::int32_t> code = longCode(codeText);
    if (!bcode || !code || !exists({*bcode, *code}))
        return std::nullopt;
    return ContentKey{*bcode, *code};
}

bool ContentStore::exists(const ContentKey& key) const {
    return hasRow(m_db, ContentRows, {key.bcode, key.code});
}

QString ContentStore::baseName(QStringView categoryText, QStringView codeText) const {
    const std::optional<std::int32_t> bcode = longCode(categoryText);
    const std::optional<std::int32_t> code = longCode(codeText);
    return bcode && code ? BNaiyoBaseName(m_db, *bcode, *code) : QString();
}

QString ContentStore::itemName(QStringView codeText) const {
    const std::optional<std::int32_t> code = longCode(codeText);
    // Code 0 stands for a line without an advance item, so it is not looked up.
    return code && *code > 0 ? GetNamae(m_db, u"Tatekae", *code) : QString();
}

std::vector<StoredKind> ContentStore::kinds(QStringView categoryText, QStringView codeText) const {
    std::vector<StoredKind> rows;
    for (db::Recordset rs = m_db.query(u"SELECT Kubun, Gaku, Disp FROM BNaiyo "
                                       u"WHERE BCode = ? AND Code = ? ORDER BY Kubun"_s,
                                       {keyOf(categoryText), keyOf(codeText)});
         !rs.eof(); rs.moveNext()) {
        // Only the value 1 counts as used; it is what writeKind stores for a used kind.
        rows.push_back({static_cast<int>(rs.field(0).toLong()), rs.field(1).toCurrency(),
                        rs.field(2).toLong() == 1});
    }
    return rows;
}

std::vector<StoredAdvance> ContentStore::advances(QStringView categoryText, QStringView codeText,
                                                  int kubun) const {
    std::vector<StoredAdvance> lines;
    for (db::Recordset rs = m_db.query(u"SELECT TatekaeCode, Namae, Gaku FROM BTatekae "
                                       u"WHERE BCode = ? AND Code = ? AND Kubun = ? ORDER BY Eda"_s,
                                       {keyOf(categoryText), keyOf(codeText), kubun});
         !rs.eof(); rs.moveNext()) {
        lines.push_back({NzNum(rs.field(0)).toText(), NzStr(rs.field(1)),
                         formatDisplay(rs.field(2).toCurrency(), u"###,###")});
    }
    return lines;
}

ContentWalk ContentStore::previous(QStringView categoryText, QStringView codeText) const {
    // From 5 the walk looks for the highest code up to 4, so gaps are skipped. At 1 or below the
    // default result, Stays, is returned without a query. typedCode's limits keep the step by one
    // from overflowing, here and in next.
    const std::int64_t w = typedCode(codeText);
    if (w <= 1)
        return {};
    return walk(categoryText, u"Code <= ?"_s, w - 1, u"DESC"_s);
}

ContentWalk ContentStore::next(QStringView categoryText, QStringView codeText) const {
    return walk(categoryText, u"Code >= ?"_s, typedCode(codeText) + 1, u"ASC"_s);
}

ContentWalk ContentStore::walk(QStringView categoryText, const QString& condition,
                               std::int64_t bound, const QString& order) const {
    // The condition and the sort order are fixed texts from previous and next; the numbers are
    // bound, and must stay in the order of the placeholders: bound first, then category. A content
    // has several rows with the same code, and one of them is enough here.
    const db::Value code = m_db.scalar(
        u"SELECT Code FROM BNaiyo WHERE %1 AND BCode = ? ORDER BY Code %2 LIMIT 1"_s.arg(condition,
                                                                                         order),
        {static_cast<long long>(bound), keyOf(categoryText)});
    if (code.isNull())
        return {ContentWalk::Result::None, {}, {}};
    const QString name = baseName(categoryText, code.toText());
    if (name.isEmpty())
        return {ContentWalk::Result::Found, {}, {}};
    return {ContentWalk::Result::Found, NzStr(code), name};
}

ContentSaveOutcome ContentStore::save(const ContentEntry& entry) {
    const std::optional<std::int32_t> bcode = validCode(entry.categoryText, u"Bunrui");
    // A category code within range is not enough: the category must also be registered, or the
    // content would belong to nothing.
    if (!bcode || !hasRow(m_db, {u"Bunrui"_s, {u"Code"_s}}, {*bcode}))
        return {ContentSaveStatus::NoCategory};
    const std::optional<std::int32_t> code = validCode(entry.codeText, u"BNaiyo");
    if (!code)
        return {ContentSaveStatus::CodeOutOfRange};
    if (entry.kinds.empty())
        return {ContentSaveStatus::NoKindRows};

    const ContentKey typed{*bcode, *code};
    // Opened before the code is looked up, so that the test for a taken code, the numbering and
    // the writes belong together. A return without commit leaves nothing written.
    db::Transaction tx(m_db);
    if (!entry.shown) {
        // A code in use in the category, typed over or taken meanwhile:
        // the new content goes under the next free code.
        const std::int32_t preferred = exists(typed) ? nextFreeCode() : *code;
        // The next free code is one above the largest stored one, so with 32767 in use it would be
        // 32768, which the field cannot hold.
        if (preferred > maxCode(u"BNaiyo"))
            return {ContentSaveStatus::CodeOutOfRange};
        const std::int32_t written = addContent(typed.bcode, preferred, entry);
        tx.commit();
        // The comparison is with the typed code, not with preferred, because the numbering may
        // move on once more. Typed 12 and written as 40 gives renumbered true.
        return {ContentSaveStatus::Saved, written, written != *code};
    }
    // The code boxes were changed to another stored content after this one
    // was shown: its rows are not the user's to overwrite from this screen.
    if (typed != *entry.shown && exists(typed))
        return {ContentSaveStatus::CodeTaken};
    // Reached with the shown key unchanged or with a key that has no rows. In the second case the
    // content is inserted under the new key, and the rows under the shown key are not touched.
    writeContent(typed, entry);
    tx.commit();
    return {ContentSaveStatus::Saved, *code};
}

std::int32_t ContentStore::addContent(std::int32_t bcode, std::int32_t preferred,
                                      const ContentEntry& entry) {
    // writeContent updates rows it finds, so it would not fail on a taken code by itself. Without
    // the test and the throw, a new content could be written into the rows of another one.
    const auto write = [&](std::int32_t number) {
        // A stored content may hold other kinds than the screen, so its
        // rows need not clash key by key: any row makes the code taken.
        if (exists({bcode, number}))
            throw db::DbError(db::ErrorNo::KeyExists, keyExistsMessage());
        writeContent({bcode, number}, entry);
    };
    return insertNumbered(m_db, u"BNaiyo", NumberField::Code, write, preferred);
}

void ContentStore::writeContent(const ContentKey& key, const ContentEntry& entry) {
    // Kinds no longer in the grid lose their rows.
    QStringList kept;
    // The two key codes come first, then one value for each question mark: kinds 0, 1 and 4 give
    // NOT IN (?, ?, ?). save refuses an empty kind list beforehand, so the list has at least one
    // entry. Rows with a negative Kubun are outside the delete.
    db::Params params{key.bcode, key.code};
    for (const KindLine& line : entry.kinds) {
        kept << u"?"_s;
        params.emplace_back(line.kubun);
    }
    m_db.execute(u"DELETE FROM BNaiyo WHERE BCode = ? AND Code = ? AND Kubun >= 0 "
                 u"AND Kubun NOT IN (%1)"_s.arg(kept.join(u", "_s)),
                 params);
    for (const KindLine& line : entry.kinds)
        writeKind(key.bcode, key.code, entry, line);
    // The lines of a kind whose box is unticked stay as they are stored.
    for (int k = 0; k < KindCount; ++k) {
        if (k == 0 || entry.ticked[static_cast<std::size_t>(k)])
            writeAdvances(key.bcode, key.code, k, entry.advances[static_cast<std::size_t>(k)]);
    }
}

void ContentStore::writeKind(std::int32_t bcode, std::int32_t code, const ContentEntry& entry,
                             const KindLine& line) {
    // One list serves both statements below, so their columns must keep the same order; the key
    // comes last because the UPDATE needs it in its WHERE clause.
    const db::Params values{FieldVal(u"BNaiyo", u"Namae", NzSpace(entry.name)),
                            ValNumCur(line.feeText),
                            line.used ? 1 : 0,
                            bcode,
                            code,
                            line.kubun};
    // A changed row keeps its use counter and renewal interval.
    if (m_db.execute(u"UPDATE BNaiyo SET Namae = ?, Gaku = ?, Disp = ? "
                     u"WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                     values) == 0) {
        // Reached when the update matched no row, which means the content has no row of this kind
        // yet.
        m_db.execute(u"INSERT INTO BNaiyo (Namae, Gaku, Disp, BCode, Code, Kubun) "
                     u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                     values);
    }
}

void ContentStore::writeAdvances(std::int32_t bcode, std::int32_t code, int kubun,
                                 const std::vector<AdvanceEntry>& lines) {
    // The old lines go first so that the new ones can be numbered from 1 without meeting old Eda
    // values. The caller's transaction brings them back if a later insert fails.
    m_db.execute(u"DELETE FROM BTatekae WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                 {bcode, code, kubun});
    int eda = 0;
    for (const AdvanceEntry& line : lines) {
        // The text decides: a line with a code or an amount but a blank text is dropped as well.
        if (line.struckOut() || trimBlanks(line.text).isEmpty())
            continue;
        // eda grows only for lines that are written, so with the second of three lines struck out,
        // the first and third get 1 and 2.
        m_db.execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                     u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                     {bcode, code, kubun, ++eda, typedCode(line.codeText),
                      FieldVal(u"BTatekae", u"Namae", NzSpace(line.text)),
                      ValNumCur(line.amountText)});
    }
}

DeleteOutcome ContentStore::remove(QStringView categoryText, QStringView codeText,
                                   const std::function<bool()>& confirm) {
    // Supplies the same pair of key fields for the slip tables and for BTatekae. As the category
    // is part of the key, a slip with the same content code in another category does not count as
    // a use.
    const KeyedTable guarded{ContentRows};
    const DeletePlan plan{
        ContentRows,
        {
            {{u"Uketuke"_s, guarded.fields}, u"このコードは受付で使用されています。"_s},
            {{u"Mitumori"_s, guarded.fields}, u"このコードは見積で使用されています。"_s},
            {{u"Jutaku"_s, guarded.fields}, u"このコードは受託で使用されています。"_s},
        },
        {{u"BTatekae"_s, guarded.fields}},
    };
    // The values must stand in the order of the key fields in ContentRows: category first, then
    // content.
    return deleteGuarded(m_db, plan, {keyOf(categoryText), keyOf(codeText)}, confirm);
}

} // namespace kadrelo::masters
