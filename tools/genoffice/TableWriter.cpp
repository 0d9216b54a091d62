/*
 * Builds the INSERT text, prepares it once in the constructor and runs it for each row passed to
 * add. The column check comes before the text is put together, so an unknown column throws before
 * anything is prepared.
 */
#include "genoffice/TableWriter.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

QString insertStatement(QStringView table, const QStringList& columns) {
    const QString name = schema::tableName(table);
    for (const QString& column : columns) {
        if (!schema::findField(name, column))
            throw db::DbError(db::ErrorNo::Other,
                              u"フィールドがありません: "_s + name + u'.' + column);
    }
    QStringList marks;
    // The text holds only marks and the values are bound later; three columns give (?, ?, ?).
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(name, columns.join(u", "_s),
                                                    marks.join(u", "_s));
}

} // namespace

TableWriter::TableWriter(db::Database& db, QStringView table, const QStringList& columns)
    : m_insert(db, insertStatement(table, columns)) {}

void TableWriter::add(const db::Params& values) {
    m_insert.execute(values);
}

} // namespace kadrelo::genoffice
