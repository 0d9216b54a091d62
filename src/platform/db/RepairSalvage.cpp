/*
 * Copies the rows a damaged file still yields into the tables of a fresh one and reports for each
 * table what was kept. The tables to fill are read from the fresh file; each is matched to a root
 * page, walked, and its rows inserted. Leaf pages that no walk reached are offered to the
 * incomplete tables last, since only the finished walks show which pages were left out. The
 * targets, the insert statements and the outcome share one index, so their order must stay the
 * same.
 */
#include "platform/db/RepairSalvage.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/PreparedStatement.h"
#include "platform/db/RepairPageReader.h"

#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

// An SQL identifier in quotes writes a quote inside it twice, so a"b comes out as "a""b".
QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

// A table of the fresh file: its columns and the root page it got there.
struct TargetTable {
    QString name;
    QStringList columns;
    QStringList types;    // declared, in upper case
    int rowidColumn = -1; // the INTEGER PRIMARY KEY column, which the record leaves Null
    int freshRoot = 0;
};

std::vector<TargetTable> targetTables(const Database& fresh) {
    std::vector<TargetTable> targets;
    Recordset tables = fresh.query(u"SELECT name, rootpage FROM sqlite_master WHERE type = 'table' "
                                   u"AND name NOT LIKE 'sqlite_%' ORDER BY rootpage"_s);
    for (; !tables.eof(); tables.moveNext()) {
        TargetTable target{
            tables.field(0).toText(), {}, {}, -1, static_cast<int>(tables.field(1).toLong())};
        Recordset columns =
            fresh.query(u"SELECT name, upper(type), pk FROM pragma_table_info(?)"_s, {target.name});
        // The rowid stands in for a key column only when that column is the whole key and declared
        // INTEGER. For a key of two INTEGER columns at 0 and 1, the loop sets rowidColumn to 0,
        // then to 1, and the count of 2 puts it back to -1.
        int keyColumns = 0;
        for (int i = 0; !columns.eof(); columns.moveNext(), ++i) {
            target.columns << columns.field(0).toText();
            target.types << columns.field(1).toText();
            if (columns.field(2).toLong() > 0) {
                ++keyColumns;
                target.rowidColumn = target.types.last() == u"INTEGER"_s ? i : -1;
            }
        }
        if (keyColumns != 1)
            target.rowidColumn = -1;
        targets.push_back(std::move(target));
    }
    return targets;
}

// Null passes for any type here; whether the column allows it is left to the fresh table at the
// insert. The types are compared in upper case, as targetTables() reads them.
bool fitsColumn(const Value& value, const QString& type) {
    if (value.isNull())
        return true;
    if (type.contains(u"INT"_s))
        return value.isInteger();
    if (type.contains(u"TEXT"_s))
        return value.isText();
    // SQLite may store a whole value of a REAL column as an integer to save room, so 3.0 can come
    // back from the page as 3.
    if (type == u"REAL"_s)
        return value.isInteger() || value.isDouble();
    return true;
}

// A row may hold fewer values than the table has columns, but not more. insert() leaves the
// columns beyond the row's end Null.
bool fits(const PageRow& row, const TargetTable& table) {
    if (row.values.size() > std::size_t(table.columns.size()))
        return false;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        // The record leaves the rowid column Null: the rowid holds its value.
        if (int(i) == table.rowidColumn && !row.values[i].isNull())
            return false;
        if (!fitsColumn(row.values[i], table.types[int(i)]))
            return false;
    }
    return true;
}

// Holds what is known of both files during one salvage. run() does the inserting, and isOurFile()
// judges the outcome it returns.
class Salvage {
public:
    // Members are initialised in the order they are declared, so m_targets has to stay declared
    // before m_inserts, which takes its size from it.
    Salvage(RepairPageReader& reader, Database& fresh)
        : m_reader(reader), m_fresh(fresh), m_targets(targetTables(fresh)),
          m_inserts(m_targets.size()) {
        // SQLite matches table names without regard to ASCII case, hence the lower-case keys here
        // and in each lookup.
        for (const SchemaRecord& record : reader.schema()) {
            if (record.type == u"table"_s)
                m_schemaRoots[record.name.toLower()] = record.rootPage;
        }
        // Every root the schema names is claimed before any table is looked for, so a table whose
        // entry is lost cannot take a page that belongs to a named one.
        for (const auto& [name, root] : m_schemaRoots)
            m_claimedRoots.insert(root);
    }

    std::vector<TableSalvage> run() {
        std::vector<TableSalvage> outcome;
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            outcome.push_back(salvageTable(i));
        adoptLostLeaves(outcome);
        return outcome;
    }

    // The schema names one of the tables, or with the schema lost, the
    // tables stand at their roots: the file is one of the program's own.
    bool isOurFile(const std::vector<TableSalvage>& outcome) const {
        std::size_t named = 0;
        std::size_t found = 0;
        for (std::size_t i = 0; i < m_targets.size(); ++i) {
            named += m_schemaRoots.contains(m_targets[i].name.toLower());
            found += outcome[i].found;
        }
        // One matching name is enough. Without any table entry at least half of the tables must be
        // found: of 5 tables, 3 will do (6 >= 5) but 2 will not (4 < 5). A schema that names only
        // other tables fails, whatever was found.
        return named > 0 || (m_schemaRoots.empty() && found * 2 >= m_targets.size());
    }

private:
    TableSalvage salvageTable(std::size_t index) {
        const TargetTable& target = m_targets[index];
        TableSalvage salvage{target.name};
        const int root = rootOf(target);
        // Left incomplete, the table can still receive lost leaves, and adoptLostLeaves() then
        // turns found back to true.
        if (root == 0) {
            salvage.found = false;
            salvage.complete = false;
            return salvage;
        }
        // A row that was read but refused also makes the table incomplete, just as an unreadable
        // page or row does.
        int refused = 0;
        const TreeWalk walk = m_reader.walkTable(root, [&](const PageRow& row) {
            if (insert(index, row))
                ++salvage.rowsKept;
            else
                ++refused;
        });
        salvage.complete = walk.unreadablePages == 0 && walk.unreadableRows == 0 && refused == 0;
        return salvage;
    }

    // Gives 0 when no root can be told, which is free for this use because SQLite numbers its
    // pages from 1. A root named by the schema is returned without a look at its page; only the
    // guessed root is checked.
    int rootOf(const TargetTable& target) {
        if (const auto named = m_schemaRoots.find(target.name.toLower());
            named != m_schemaRoots.end())
            return named->second;
        const int root = target.freshRoot;
        if (m_claimedRoots.contains(root) || !m_reader.isTablePage(root))
            return 0;
        const std::optional<PageRow> first = m_reader.firstRow(root);
        // A page with no readable row offers nothing to compare, so it is still accepted as the
        // table's root.
        if (first && !fits(*first, target))
            return 0;
        m_claimedRoots.insert(root);
        return root;
    }

    void adoptLostLeaves(std::vector<TableSalvage>& outcome) {
        for (const int leaf : m_reader.unreachedLeafPages()) {
            const std::optional<PageRow> first = m_reader.firstRow(leaf);
            if (!first)
                continue;
            std::vector<std::size_t> owners;
            for (std::size_t i = 0; i < m_targets.size(); ++i) {
                // The first row alone picks the candidates; insert() checks each row again when
                // the leaf is walked.
                if (!outcome[i].complete && fits(*first, m_targets[i]))
                    owners.push_back(i);
            }
            // If two incomplete tables both fit, the leaf is passed over, as its rows could end up
            // in the wrong one.
            if (owners.size() != 1)
                continue;
            TableSalvage& salvage = outcome[owners.front()];
            m_reader.walkTable(
                leaf, [&](const PageRow& row) { salvage.rowsKept += insert(owners.front(), row); });
            salvage.found = true;
        }
    }

    // False when the fresh table refuses the row (its key taken, a value
    // its columns do not allow).
    bool insert(std::size_t index, const PageRow& row) {
        const TargetTable& target = m_targets[index];
        if (!fits(row, target))
            return false;
        Params values(std::size_t(target.columns.size()));
        for (std::size_t i = 0; i < row.values.size(); ++i)
            values[i] = row.values[i];
        // The key is written out explicitly, so the row keeps the number that other rows may refer
        // to instead of being given a new one.
        if (target.rowidColumn >= 0)
            values[std::size_t(target.rowidColumn)] = Value(static_cast<long long>(row.rowid));
        try {
            // OR IGNORE skips a row that breaks a uniqueness or NOT NULL rule without an error, so
            // the count has to be checked as well as the exception caught.
            return statementFor(index).execute(values) > 0;
        } catch (const DbError&) {
            return false;
        }
    }

    PreparedStatement& statementFor(std::size_t index) {
        std::unique_ptr<PreparedStatement>& statement = m_inserts[index];
        if (!statement) {
            const TargetTable& target = m_targets[index];
            QStringList columns;
            for (const QString& column : target.columns)
                columns << quoted(column);
            // There is one placeholder for each column of the table, which is the number of values
            // insert() passes. The three texts go into a single arg() call, so a %1 within a name
            // is not replaced in turn.
            statement = std::make_unique<PreparedStatement>(
                m_fresh, u"INSERT OR IGNORE INTO %1 (%2) VALUES (%3)"_s.arg(
                             quoted(target.name), columns.join(u','),
                             QStringList(columns.size(), u"?"_s).join(u',')));
        }
        return *statement;
    }

    RepairPageReader& m_reader;
    Database& m_fresh;
    std::vector<TargetTable> m_targets;
    std::map<QString, int> m_schemaRoots; // by lower-case name
    std::set<int> m_claimedRoots;
    std::vector<std::unique_ptr<PreparedStatement>> m_inserts; // made when first needed
};

} // namespace

std::vector<TableSalvage> salvageRows(RepairPageReader& reader, Database& fresh) {
    Salvage salvage(reader, fresh);
    std::vector<TableSalvage> outcome = salvage.run();
    // This can be judged only after run(), because without a schema the answer depends on which
    // tables were found.
    if (!salvage.isOurFile(outcome))
        throw DbError(ErrorNo::Damaged, u"あるはずの表が一つも見つかりません"_s);
    return outcome;
}

} // namespace kadrelo::db
