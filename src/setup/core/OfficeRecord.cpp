/*
 * Moves the office record between table Com and the window's entry form. Reading takes the first
 * row and turns each field into the text its box shows. Saving runs the entry checks, then builds
 * the database row, which can refuse the entry too, and only then writes; the tax values that came
 * with the row are applied to the session last. The table is treated as holding one record, so a
 * save edits the first row or adds it.
 */
#include "setup/core/OfficeRecord.h"

#include "platform/db/Database.h"
#include "setup/core/OfficeFields.h"
#include "setup/core/OfficeRow.h"
#include "setup/core/OfficeTax.h"
#include "startup/core/DateText.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/Session.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

QString shownText(const OfficeField& field, const db::Value& value) {
    switch (field.kind) {
    case OfficeFieldKind::Text:
        return NzStr(value);
    case OfficeFieldKind::Number:
        // The "##" pattern shows 0 as an empty text, so a null field and a stored 0 look the same
        // in the box.
        return formatDisplay(NzNum(value).toLong(), u"##");
    case OfficeFieldKind::Class:
        return NzNum(value).toText();
    }
    return {};
}

// Adds the row or edits the first one; the table name and the field names
// are the fixed ones of the office record, every value a parameter.
void writeRow(db::Database& db, const OfficeRow& row) {
    QStringList names;
    db::Params values;
    // Names and values are collected in step, so the n-th parameter belongs to the n-th column in
    // both statements below.
    for (const auto& [name, value] : row.columns) {
        names << name;
        values.push_back(value);
    }
    db::Transaction transaction(db);
    // A null result means the table has no row yet, which decides between adding and editing.
    const db::Value first = db.scalar(u"SELECT rowid FROM Com LIMIT 1"_s);
    if (first.isNull()) {
        const QStringList marks(names.size(), u"?"_s);
        db.execute(
            u"INSERT INTO Com (%1) VALUES (%2)"_s.arg(names.join(u", "_s), marks.join(u", "_s)),
            values);
    } else {
        // The rowid goes last because its mark follows those of the columns.
        values.push_back(first);
        // Joining with " = ?, " marks every name but the last, whose " = ?" stands in the pattern:
        // Kaisya and Daihyo give "Kaisya = ?, Daihyo = ?".
        db.execute(u"UPDATE Com SET %1 = ? WHERE rowid = ?"_s.arg(names.join(u" = ?, "_s)), values);
    }
    transaction.commit();
}

} // namespace

std::optional<OfficeEntry> OfficeRecord::read() const {
    const db::Recordset com = m_session.db().query(u"SELECT * FROM Com LIMIT 1"_s);
    if (com.eof())
        return std::nullopt;
    OfficeEntry entry;
    for (const OfficeField& field : officeFields())
        entry.ebox[field.box] = shownText(field, com.field(field.name));
    for (int i = 0; i < AccountCount; ++i)
        entry.accountTypes[i] =
            static_cast<std::int32_t>(NzNum(com.field(accountTypeFields()[i])).toLong());
    entry.zeiHizuke = dateText(com.field(u"ZeiHizuke"));
    // The previous rate is shown only beside a change date; without one it stays empty, whatever
    // the field holds.
    if (!entry.zeiHizuke.isEmpty())
        entry.zenZei = NzNum(com.field(u"ZenZeiritu")).toText();
    return entry;
}

std::optional<OfficeRefusal> OfficeRecord::save(const OfficeEntry& entry) {
    if (auto refusal = KaisyaCheck(entry))
        return refusal;
    // Holds either the finished row or the refusal met while building it, so nothing has been
    // written when an entry is turned down.
    const auto row = officeRow(entry);
    if (const auto* refusal = std::get_if<OfficeRefusal>(&row))
        return *refusal;
    const OfficeRow& stored = std::get<OfficeRow>(row);
    writeRow(m_session.db(), stored);
    // Runs after writeRow has committed, so a failed write leaves this step undone.
    applyOfficeTax(m_session, stored.tax);
    return std::nullopt;
}

} // namespace kadrelo::setup
