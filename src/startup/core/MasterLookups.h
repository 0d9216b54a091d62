// Names and values of master rows by their key: a code table's name by
// code and code by name, and a business content's name, standard fee and
// renewal period. Table names pass the catalog's list; typed names are
// bound parameters. A missing row gives "" or 0.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace kadrelo {

// The trimmed Namae of the row of `table` with this Code; "" when none.
// Throws db::DbError when `table` is not a table of the catalog.
QString GetNamae(const db::Database& db, QStringView table, std::int32_t code);
// The Code of the first row whose Namae equals `name` (letter case not
// significant); 0 when none.
std::int32_t GetCode(const db::Database& db, QStringView table, const QString& name);

// The trimmed Namae of kind 0 of the content; "" when none.
QString BNaiyoBaseName(const db::Database& db, std::int32_t bcode, std::int32_t code);
// Content name, one blank and kind name ("Kyoka 更新"); "" when the content
// or its kind's BNaiyoKubun row is missing.
QString BNaiyoFullName(const db::Database& db, std::int32_t bcode, std::int32_t code,
                       std::int16_t kubun);
// For a list that names many lines in one read: the left joins that bring
// the names of the category and content of the rows of `alias` (its BCode,
// Code and Kubun), the columns they add, and from a row holding them the
// category name (GetNamae on "Bunrui") and the content with its kind
// (BNaiyoFullName), "" where a row is missing.
QString BusinessNameJoins(QStringView alias);
QString BusinessNameColumns();
struct BusinessNames {
    QString category;
    QString content;
};
BusinessNames BusinessNamesOf(const db::Recordset& rs);
// The content name alone, under the same rule.
QString BNaiyoName(const db::Database& db, std::int32_t bcode, std::int32_t code,
                   std::int16_t kubun);
// The standard fee; 0 when none.
Currency BNaiyoGaku(const db::Database& db, std::int32_t bcode, std::int32_t code,
                    std::int16_t kubun);
// The sum of the content's default advances; 0 when it has none.
Currency BTatekaeGaku(const db::Database& db, std::int32_t bcode, std::int32_t code,
                      std::int16_t kubun);

struct RenewalPeriod {
    std::int16_t kosinN = 0; // years
    std::int16_t kosinT = 0; // months
    friend bool operator==(const RenewalPeriod&, const RenewalPeriod&) = default;
};
// 0 years and 0 months when none.
RenewalPeriod BNaiyoKosin(const db::Database& db, std::int32_t bcode, std::int32_t code,
                          std::int16_t kubun);

// The staff item of a qualification as the entry windows' combo boxes show
// it: the qualification's name, one blank and its withholding category's
// name ("行政書士 100万以下　報酬額×10.21%"); "" when the qualification, its
// category or either name is missing.
QString TantouFullName(const db::Database& db, std::int16_t sikaku);

} // namespace kadrelo
