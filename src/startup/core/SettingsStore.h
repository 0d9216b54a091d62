// The two settings tables, each a list of numbered texts: zSysFunc (system
// settings: scale, printing, colours, menu style) and UserOP (user options:
// login password, calendar mode, backup folder, label layout). A code has
// at most one row, and a code without a row has its default. Every reader
// and writer of a setting goes through here.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace kadrelo {

enum class SettingsTable { System, User };

// The login password's code in UserOP.
inline constexpr int LoginPasswordCode = 1;

struct Setting {
    int code;
    QString contents;
};

// Every stored code with its text (Null as empty, blanks around removed).
std::map<int, QString> readSettings(const db::Database& db, SettingsTable table);
// One code's text; nothing when the code has no row.
std::optional<QString> readSetting(const db::Database& db, SettingsTable table, int code);
QString readSettingOr(const db::Database& db, SettingsTable table, int code,
                      const QString& fallback);

// Stores the codes' texts in one unit of work (joining one already running):
// a missing code gets its row, a stored one is rewritten, so a code never
// gets a second row. The login password is never written here.
void writeSettings(db::Database& db, SettingsTable table, const std::vector<Setting>& settings);
void writeSetting(db::Database& db, SettingsTable table, int code, const QString& contents);

// Rewrites the stored login password where its row exists; a missing row
// stays missing (false).
bool replaceLoginPassword(db::Database& db, const QString& stored);

} // namespace kadrelo
