/*
 * Reads and writes the numbered texts of both settings tables, with the enum choosing the table
 * name put into each statement. The single-item functions build on the broader ones: readSettingOr
 * on readSetting, writeSetting on writeSettings. The login password can be read like any other
 * code but is changed only through replaceLoginPassword.
 */
#include "startup/core/SettingsStore.h"

#include "startup/core/EmptyValues.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

QString tableOf(SettingsTable table) {
    return table == SettingsTable::System ? u"zSysFunc"_s : u"UserOP"_s;
}

} // namespace

std::map<int, QString> readSettings(const db::Database& db, SettingsTable table) {
    std::map<int, QString> texts;
    db::Recordset rs =
        db.query(u"SELECT Code, contents FROM %1 ORDER BY Code"_s.arg(tableOf(table)));
    // emplace keeps the first text met for a code and ignores a later duplicate.
    for (; !rs.eof(); rs.moveNext())
        texts.emplace(static_cast<int>(rs.field(0).toLong()), NzStr(rs.field(1)));
    return texts;
}

std::optional<QString> readSetting(const db::Database& db, SettingsTable table, int code) {
    const db::Recordset rs =
        db.query(u"SELECT contents FROM %1 WHERE Code = ?"_s.arg(tableOf(table)), {code});
    if (rs.eof())
        return std::nullopt;
    return NzStr(rs.field(0));
}

QString readSettingOr(const db::Database& db, SettingsTable table, int code,
                      const QString& fallback) {
    // The fallback stands in for a missing row only; a row holding an empty or Null text gives an
    // empty string.
    return readSetting(db, table, code).value_or(fallback);
}

void writeSettings(db::Database& db, SettingsTable table, const std::vector<Setting>& settings) {
    // ON CONFLICT needs a unique index or primary key on Code; without one SQLite rejects the
    // statement.
    const QString upsert =
        u"INSERT INTO %1 (Code, contents) VALUES (?, ?) "
        u"ON CONFLICT (Code) DO UPDATE SET contents = excluded.contents"_s.arg(tableOf(table));
    db::Transaction tx(db);
    // The check runs per item, so a password code later in the list throws before the commit is
    // reached.
    for (const Setting& setting : settings) {
        // The password has its own writer, which never creates the row.
        if (table == SettingsTable::User && setting.code == LoginPasswordCode)
            throw std::logic_error("the login password is written by replaceLoginPassword");
        db.execute(upsert, {setting.code, setting.contents});
    }
    tx.commit();
}

void writeSetting(db::Database& db, SettingsTable table, int code, const QString& contents) {
    writeSettings(db, table, {{code, contents}});
}

bool replaceLoginPassword(db::Database& db, const QString& stored) {
    // The count of updated rows tells whether the row was there.
    return db.execute(u"UPDATE UserOP SET contents = ? WHERE Code = ?"_s,
                      {stored, LoginPasswordCode}) > 0;
}

} // namespace kadrelo
