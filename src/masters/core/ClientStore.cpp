/*
 * Reads, writes and deletes the clients of table Tor and carries their note lines along. A save
 * passes checkClient, turns the entry into field values, and lets the master store choose the code
 * and write the row in a transaction; the notes follow under the code really written. Writing and
 * reading use separate field lists, so a new field has to be added both to the values built for
 * the save and to find.
 */
#include "masters/core/ClientStore.h"

#include "masters/core/ClientComputedFields.h"
#include "masters/core/CodeRange.h"
#include "platform/db/LockRetry.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// One guard per table that refers to a client through TorCode, each with its own message, so the
// user learns which kind of slip holds the code. A new table that refers to clients needs an entry
// here to be considered by remove.
std::vector<InUseGuard> clientGuards() {
    const auto usedBy = [](const QString& table, const QString& message) {
        return InUseGuard{{table, {u"TorCode"_s}}, message};
    };
    return {usedBy(u"Uketuke"_s, u"このコードは受付で使用されています。"_s),
            usedBy(u"Mitumori"_s, u"このコードは見積で使用されています。"_s),
            usedBy(u"Jutaku"_s, u"このコードは受託で使用されています。"_s),
            usedBy(u"Dny"_s, u"このコードは入金で使用されています。"_s)};
}

// Each text field of Tor with its box, in the order the save sets them.
std::vector<std::pair<QString, QString>> textFields(const ClientEntry& e) {
    // Ryaku is not taken from the entry: it is made from the name at each save, and find does not
    // read it back.
    return {{u"Kana"_s, e.kana},   {u"Namae"_s, e.namae},     {u"Ryaku"_s, NameNoSpace(e.namae)},
            {u"Yagou"_s, e.yagou}, {u"Kaisya"_s, e.kaisya},   {u"Tanto"_s, e.tanto},
            {u"Yubin"_s, e.yubin}, {u"Addr1"_s, e.addr1},     {u"Addr2"_s, e.addr2},
            {u"Addr3"_s, e.addr3}, {u"Tel0"_s, e.tel0},       {u"Tel1"_s, e.tel1},
            {u"Tel2"_s, e.tel2},   {u"Fax"_s, e.fax},         {u"Keitai"_s, e.keitai},
            {u"eMail"_s, e.eMail}, {u"Syokai"_s, e.syokai},   {u"Katagaki"_s, e.katagaki},
            {u"Rank"_s, e.rank},   {u"Keisyou"_s, e.keisyou}, {u"TKeisyou"_s, e.tKeisyou}};
}

FieldValues fieldValues(const ClientEntry& entry) {
    FieldValues values;
    for (const auto& [field, text] : textFields(entry))
        values.emplace_back(field, FieldVal(u"Tor", field, text));
    values.emplace_back(u"KubunCode"_s, entry.kubunCode);
    // save has already refused a text closingDay cannot turn into a day, so the fallback 0 is not
    // reached from there.
    values.emplace_back(u"Sime"_s, closingDay(entry.sime).value_or(0));
    values.emplace_back(u"KabuFlag"_s, entry.kabuFlag);
    // When no barcode comes out of the entry, the field is left out of the list rather than set to
    // an empty text.
    if (const std::optional<QString> barcode = customerBarcode(entry.yubin, entry.addr3))
        values.emplace_back(u"barcode"_s, FieldVal(u"Tor", u"barcode", *barcode));
    return values;
}

} // namespace

ClientStore::ClientStore(db::Database& db) : m_db(db), m_master(db, u"Tor"_s) {}

std::optional<ClientEntry> ClientStore::find(QStringView codeText) const {
    const db::Recordset rs = m_master.find(codeText);
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](const char16_t* field) { return NzStr(rs.field(field)); };
    ClientEntry e;
    e.code = NzNum(rs.field(u"Code")).toText();
    e.tel0 = text(u"Tel0");
    e.tel1 = text(u"Tel1");
    e.tel2 = text(u"Tel2");
    e.kubunCode = static_cast<std::int32_t>(NzNum(rs.field(u"KubunCode")).toLong());
    e.namae = text(u"Namae");
    e.keisyou = text(u"Keisyou");
    e.kana = text(u"Kana");
    e.yagou = text(u"Yagou");
    e.kaisya = text(u"Kaisya");
    e.kabuFlag = static_cast<std::int16_t>(NzNum(rs.field(u"KabuFlag")).toLong());
    e.katagaki = text(u"Katagaki");
    e.tanto = text(u"Tanto");
    e.tKeisyou = text(u"TKeisyou");
    e.yubin = text(u"Yubin");
    e.addr1 = text(u"Addr1");
    e.addr2 = text(u"Addr2");
    e.addr3 = text(u"Addr3");
    e.fax = text(u"Fax");
    e.keitai = text(u"Keitai");
    e.eMail = text(u"eMail");
    e.sime = NzNum(rs.field(u"Sime")).toText();
    e.syokai = text(u"Syokai");
    e.rank = text(u"Rank");
    return e;
}

ClientSaveResult ClientStore::save(const ClientEntry& entry, ShownCode shown,
                                   const std::vector<NoteLine>& notes) {
    if (std::optional<ClientRefusal> refusal = checkClient(entry))
        return {std::move(refusal), {}};
    // Built outside the repeated part: the values depend on the entry alone, so each run writes
    // the same ones.
    const FieldValues fields = fieldValues(entry);
    return {std::nullopt, db::retryWhileLocked(m_db, [&] {
                // The transaction belongs inside the repeated function, so that a run broken off
                // by a lock is undone before the next one starts.
                db::Transaction tx(m_db);
                const SaveOutcome outcome = m_master.save(entry.code, shown, fields);
                // A save that wrote nothing leaves the transaction to roll
                // back; the notes go only with a written client.
                if (outcome.status == SaveStatus::Saved) {
                    // This must be outcome.code and not the typed code: a new client may have been
                    // stored under the next free code, and its notes have to point there.
                    replaceNotes(m_db, outcome.code, notes);
                    tx.commit();
                }
                return outcome;
            })};
}

DeleteOutcome ClientStore::remove(QStringView codeText, const std::function<bool()>& confirm) {
    const DeletePlan plan{
        {u"Tor"_s, {u"Code"_s}}, clientGuards(), {{u"TorBikou"_s, {u"TorCode"_s}}}};
    return deleteGuarded(m_db, plan, {static_cast<long long>(typedCode(codeText))}, confirm);
}

QString clientDeleteQuestion(const QString& codeText) {
    return u"コード : "_s + codeText + u"を削除してよろしいですか？"_s;
}

QString clientDeletedMessage() {
    return u"削除しました。"_s;
}

} // namespace kadrelo::masters
