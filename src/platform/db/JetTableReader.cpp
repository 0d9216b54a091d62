/*
 * Reads one table of a Jet file through libmdb and returns its values as text. The calls build on
 * each other: open, catalogue, table definition, columns, binding, then rows.
 */
#include "platform/db/JetTableReader.h"

#include "platform/db/DbError.h"

#include <QFile>

extern "C" {
#include <mdbtools.h>
}

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

struct HandleDeleter {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

std::unique_ptr<MdbHandle, HandleDeleter> openJetFile(const QString& path) {
    // libmdb takes the Jet 3 code page from the environment when it opens a
    // file; the dictionary is Japanese.
    if (qEnvironmentVariableIsEmpty("MDB_JET3_CHARSET"))
        qputenv("MDB_JET3_CHARSET", "CP932");
    const QByteArray name = QFile::encodeName(path);
    std::unique_ptr<MdbHandle, HandleDeleter> handle(mdb_open(name.constData(), MDB_NOFLAGS));
    if (!handle)
        throw DbError(ErrorNo::Damaged, u"Jetデータベースとして読めません。"_s);
    return handle;
}

} // namespace

TextTable readJetTable(const QString& path, const QString& tableName) {
    // Declared before the table, so destroyed after it: the definition is freed while its file is
    // still open.
    auto handle = openJetFile(path);
    if (!mdb_read_catalog(handle.get(), MDB_TABLE))
        throw DbError(ErrorNo::Damaged, u"Jetデータベースの目録が読めません。"_s);
    // libmdb wants a writable char pointer, hence the local copy.
    QByteArray name = tableName.toUtf8();
    std::unique_ptr<MdbTableDef, TableDeleter> table(
        mdb_read_table_by_name(handle.get(), name.data(), MDB_TABLE));
    if (!table)
        throw DbError(ErrorNo::Other, u"テーブル %1 がありません。"_s.arg(tableName));
    // Fills table->columns, which the binding loop reads.
    mdb_read_columns(table.get());
    mdb_rewind_table(table.get());

    const unsigned columnCount = table->num_cols;
    TextTable result;
    // libmdb keeps the bound pointers and writes through them on each fetch, so neither vector may
    // be resized after binding.
    std::vector<std::vector<char>> buffers(columnCount, std::vector<char>(handle->bind_size + 1));
    std::vector<int> lengths(columnCount);
    for (unsigned i = 0; i < columnCount; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
        result.columns.append(QString::fromUtf8(column->name));
        // libmdb counts columns from one: index 0 is bound as column 1.
        mdb_bind_column(table.get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }
    while (mdb_fetch_row(table.get())) {
        QStringList row;
        row.reserve(static_cast<qsizetype>(columnCount));
        // The next fetch overwrites the buffers, so each value is copied out with its length.
        for (unsigned i = 0; i < columnCount; ++i)
            row.append(QString::fromUtf8(buffers[i].data(), lengths[i]));
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace kadrelo::db
