/*
 * Builds generated offices for tests and dumps their rows for comparison. A new office gets its
 * own temporary folder and is opened once generation is done; the shared variant keeps each one
 * for the rest of the program, keyed by clients, years and seed. The dump goes by the schema's
 * table list.
 */
#include "GeneratedOffice.h"

#include "startup/core/Catalog.h"

#include <map>
#include <stdexcept>
#include <tuple>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice::testing {

GeneratedOffice makeOffice(int clients, int years, std::uint64_t seed) {
    GeneratedOffice office;
    office.root = std::make_unique<QTemporaryDir>();
    if (!office.root->isValid())
        throw std::runtime_error("no temporary folder");
    office.options = {office.root->filePath(u"office"_s), clients, years, seed};
    generateOffice(office.options);
    // With a last day of 31 December and one year, this is 1 January of that same year.
    office.first = LastOfficeDay.addYears(-years).addDays(1);
    office.db = db::Database::open(office.root->filePath(u"office/Zurizu.MDB"_s));
    return office;
}

const GeneratedOffice& generatedOffice(int clients, int years, std::uint64_t seed) {
    static std::map<std::tuple<int, int, std::uint64_t>, GeneratedOffice> made;
    const auto key = std::tuple{clients, years, seed};
    auto it = made.find(key);
    // Looked up first, because emplace would generate a whole office just to build its argument.
    // Map entries never move, so returned references stay valid as others are added.
    if (it == made.end())
        it = made.emplace(key, makeOffice(clients, years, seed)).first;
    return it->second;
}

QStringList contentsOf(const db::Database& db) {
    QStringList lines;
    for (const schema::TableDef& table : schema::tables()) {
        if (table.scratch)
            continue;
        QStringList columns;
        for (const schema::FieldDef& field : table.fields)
            columns << field.name;
        const QString where = table.name == u"UserOP"_s ? u" WHERE Code <> 1"_s : QString();
        // Sorting by every column makes the order independent of how the rows were stored.
        db::Recordset rs = db.query(
            u"SELECT %1 FROM %2%3 ORDER BY %1"_s.arg(columns.join(u", "_s), table.name, where));
        const auto count = static_cast<int>(columns.size());
        for (; !rs.eof(); rs.moveNext()) {
            QStringList values{table.name};
            // Nulls get a marker of their own, so a null and an empty text count as different.
            for (int i = 0; i < count; ++i)
                values << (rs.field(i).isNull() ? u"<null>"_s : rs.field(i).toText());
            lines << values.join(u'|');
        }
    }
    return lines;
}

} // namespace kadrelo::genoffice::testing
