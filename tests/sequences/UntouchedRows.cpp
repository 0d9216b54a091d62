/*
 * Finds database rows that changed although no open window showed the record they belong to.
 * snapshotTables turns each checked table into sorted text rows led by their key values,
 * shownNumbers collects the whole numbers in the windows, and unshownChange compares two snapshots
 * and looks up the keys of each differing row among those numbers. One snapshot is taken before an
 * action and one after it. Both must come from snapshotTables, since the comparison relies on its
 * sorting and its key-first layout.
 */
#include "UntouchedRows.h"

#include "platform/ui/Grid.h"
#include "startup/core/Conversions.h"
#include "support/TableRows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

// The columns naming the record a row belongs to: a row is shown when one
// of them is (a line by its number or its client).
struct TableKey {
    QString table;
    QString keys;
};

// A table that is in neither this list nor HandedOn is still compared, but with an empty key, so a
// change in it is reported whatever the windows show. snapshotTables splits keys at a comma and a
// space, so that separator must be kept exactly.
const std::vector<TableKey>& tableKeys() {
    static const std::vector<TableKey> keys{
        {u"Tor"_s, u"Code"_s},
        {u"TorBikou"_s, u"TorCode"_s},
        {u"Zan"_s, u"Code"_s},
        {u"Carte"_s, u"TorCode"_s},
        {u"Uketuke"_s, u"TorCode, Dno"_s},
        {u"UketukeBiko"_s, u"TorCode"_s},
        {u"UketukeSiryo"_s, u"TorCode"_s},
        {u"Jutaku"_s, u"TorCode, Dno"_s},
        {u"Mitumori"_s, u"TorCode, Dno"_s},
        {u"Dny"_s, u"TorCode, Dno, UDno"_s},
        {u"JTatekae"_s, u"Dno"_s},
        {u"JKeihi"_s, u"Dno"_s},
        {u"MTatekae"_s, u"Dno"_s},
        {u"MKeihi"_s, u"Dno"_s},
        {u"Bunrui"_s, u"Code"_s},
        {u"BNaiyo"_s, u"BCode"_s},
        {u"BTatekae"_s, u"BCode"_s},
        {u"Kaisya"_s, u"Code"_s},
        {u"Tantou"_s, u"Code"_s},
        {u"Katagaki"_s, u"Code"_s},
        {u"Keisyou"_s, u"Code"_s},
        {u"Kubun"_s, u"Code"_s},
        {u"Tatekae"_s, u"Code"_s},
        {u"Keihi"_s, u"Code"_s},
        {u"SiyouKubun"_s, u"Code"_s},
        {u"BNaiyoKubun"_s, u"Code"_s},
        {u"Syubetu"_s, u"Code"_s},
        {u"NyukinKubun"_s, u"Code"_s},
        {u"GensenKubun"_s, u"Code"_s},
    };
    return keys;
}

// Handed on by the windows: numbering, user options, print layouts, the
// office's settings and the postcode list.
const QStringList HandedOn{u"MitDno"_s, u"SeiDno"_s,   u"UserOP"_s, u"JutakuSuu"_s,
                           u"DMinf"_s,  u"zSysFunc"_s, u"Com"_s,    u"Zip"_s};

// The columns of the table but those handed on (a content's use count).
QString checkedColumns(const db::Database& db, const QString& table) {
    QStringList columns;
    // Ordering by cid fixes the column order, so the same row gives the same text in both
    // snapshots.
    for (const QString& column : fixtures::queryRows(
             db, u"SELECT name FROM pragma_table_info('%1') ORDER BY cid"_s.arg(table))) {
        // Only this one column is left out; the rest of BNaiyo stays checked, unlike the tables in
        // HandedOn, which are skipped whole.
        if (!(table == u"BNaiyo"_s && column == u"Hindo"_s))
            columns << u'"' + column + u'"';
    }
    return columns.join(u", "_s);
}

// Takes a text only when all of it is a whole number: "1,234" gives 1234, while "8.5" and
// "2019/10/01" give nothing.
void addNumber(QSet<qint64>& shown, const QString& text) {
    static const QRegularExpression number(u"^\\s*-?[0-9][0-9,]*\\s*$"_s);
    if (number.match(text).hasMatch())
        shown.insert(static_cast<qint64>(ValNum(QString(text).remove(u','))));
}

} // namespace

TableSnapshot snapshotTables(const db::Database& db) {
    TableSnapshot snapshot;
    for (const QString& table : fixtures::queryRows(
             db, u"SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"_s)) {
        if (HandedOn.contains(table))
            continue;
        const auto keyed = std::find_if(tableKeys().begin(), tableKeys().end(),
                                        [&](const TableKey& k) { return k.table == table; });
        // Builds the SQL expression for the key: "TorCode, Dno" becomes TorCode || ',' || Dno, so
        // client 12 with number 345 leads its row as "12,345".
        const QString keys = keyed == tableKeys().end()
                                 ? u"''"_s
                                 : keyed->keys.split(u", "_s).join(u" || ',' || "_s);
        QStringList rows = fixtures::queryRows(
            db, u"SELECT %1, %2 FROM \"%3\""_s.arg(keys, checkedColumns(db, table), table));
        // The query has no ORDER BY, and set_symmetric_difference in unshownChange needs both
        // lists sorted.
        rows.sort();
        snapshot[table] = rows;
    }
    return snapshot;
}

// findChildren searches at every depth and visibility is not tested, so a box on a hidden page
// counts as well.
QSet<qint64> shownNumbers(const std::vector<QWidget*>& windows) {
    QSet<qint64> shown;
    for (const QWidget* window : windows) {
        if (!window)
            continue;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            addNumber(shown, box->text());
        for (const QLabel* label : window->findChildren<QLabel*>())
            addNumber(shown, label->text());
        for (const QComboBox* list : window->findChildren<QComboBox*>()) {
            addNumber(shown, list->currentText());
            // A list can show a name and carry the code as item data, so both are collected.
            if (list->currentData().isValid())
                shown.insert(list->currentData().toLongLong());
        }
        for (const ui::Grid* grid : window->findChildren<ui::Grid*>()) {
            for (int row = 0; row < grid->rows(); ++row) {
                for (int col = 0; col < grid->cols(); ++col)
                    addNumber(shown, grid->textMatrix(row, col));
            }
        }
    }
    return shown;
}

QString unshownChange(const TableSnapshot& before, const TableSnapshot& after,
                      const QSet<qint64>& shown) {
    for (const auto& [table, rowsAfter] : after) {
        const auto found = before.find(table);
        // A table absent from the first snapshot counts as empty, which makes all its rows
        // additions.
        const QStringList rowsBefore = found == before.end() ? QStringList() : found->second;
        QStringList changed;
        // An edited row comes out twice, as its old and its new text, each with its own key. A row
        // moved from key 5 to key 6 therefore passes only when both numbers were shown.
        std::set_symmetric_difference(rowsBefore.begin(), rowsBefore.end(), rowsAfter.begin(),
                                      rowsAfter.end(), std::back_inserter(changed));
        for (const QString& row : changed) {
            const QString keys = row.section(u'|', 0, 0);
            const QStringList values = keys.split(u',', Qt::SkipEmptyParts);
            // One shown key is enough. For a row without keys none_of is true at once, so the row
            // is reported, with "-" in place of the keys.
            if (std::none_of(values.begin(), values.end(), [&](const QString& key) {
                    return shown.contains(static_cast<qint64>(ValNum(key)));
                }))
                return u"%1 row %2 changed, none of its keys %3 shown"_s.arg(
                    table, row.section(u'|', 1), keys.isEmpty() ? u"-"_s : keys);
        }
    }
    return {};
}

} // namespace kadrelo::sequences
