// Reads rows of a database file straight from its pages, for the repair.
// SQLite's own cursor gives up on a table at its first damaged page, and
// finds no table at all once a page of the schema is damaged; this reader
// walks one table b-tree from a root page the caller names, passes over a
// page or a row it cannot read and counts it, and never writes. It knows
// SQLite's file format (pages, b-tree cells, overflow chains, records) and
// nothing of the program's tables.
#pragma once

#include "platform/db/Value.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::db {

struct PageRow {
    std::int64_t rowid = 0;
    std::vector<Value> values; // as the record holds them, left to right
};

struct TreeWalk {
    int rows = 0;
    int unreadablePages = 0; // pages that were not a readable table b-tree page
    int unreadableRows = 0;  // cells that did not hold a whole, well-formed record
};

struct SchemaRecord {
    QString type; // "table", "index", …
    QString name;
    int rootPage = 0;
};

class RepairPageReader {
public:
    // True when the file starts with SQLite's header text: a file without it
    // is not a database at all, and there is nothing to repair.
    static bool hasDatabaseHeader(const QString& path);

    // Throws DbError (Damaged) when the file cannot be read or its header
    // gives no usable page size or text encoding.
    explicit RepairPageReader(const QString& path);

    int pageSize() const { return m_pageSize; }
    int userVersion() const { return m_userVersion; }

    // A leaf or interior page of a table b-tree.
    bool isTablePage(int page);
    // The first readable row under a page, without counting the page as read.
    std::optional<PageRow> firstRow(int page);
    // Every readable row of the tree, in rowid order. A page is read by one
    // walk only: a page reached a second time (a loop or a page claimed by
    // two trees) counts as unreadable.
    TreeWalk walkTable(int root, const std::function<void(const PageRow&)>& onRow);
    // The readable entries of the schema table (the tree on page 1).
    std::vector<SchemaRecord> schema();
    // Leaf pages of table b-trees that no walk reached and that are not on
    // the free list: rows whose parent page was lost.
    std::vector<int> unreachedLeafPages();

private:
    QByteArray page(int number);
    bool isPageNumber(std::int64_t number) const;
    bool holdsTableTree(const QByteArray& bytes, int number) const;
    void walkPage(int number, int depth, TreeWalk& walk,
                  const std::function<void(const PageRow&)>& onRow);
    std::optional<PageRow> readLeafCell(const QByteArray& bytes, int offset);
    std::optional<QByteArray> overflowPayload(std::int64_t first, std::int64_t bytesLeft);
    void markFreePages();

    QFile m_file;
    int m_pageSize = 0;
    int m_usableSize = 0;
    int m_pageCount = 0;
    int m_userVersion = 0;
    std::vector<bool> m_reached; // by page number; also the free pages
};

} // namespace kadrelo::db
