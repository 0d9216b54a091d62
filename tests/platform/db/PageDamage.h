// Test helper: a database file's pages as the engine's page statistics
// list them, and a page overwritten as a failing disk would leave it.
#pragma once

#include "platform/db/Database.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace kadrelo::testing {

inline constexpr int TestPageSize = 4096; // the engine's default

struct PageInfo {
    int page = 0;  // 0: no such page
    int cells = 0; // rows on a table's leaf page
};

// The nth page (from 0, by page number) of a table or index of one type:
// "leaf", "internal" or "overflow"; "sqlite_schema" names the schema table.
inline PageInfo pageOf(const db::Database& db, const QString& name, const QString& type, int nth) {
    db::Recordset rs = db.query(QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? "
                                               "AND pagetype = ? ORDER BY pageno LIMIT 1 OFFSET ?"),
                                {name, type, nth});
    return rs.eof() ? PageInfo{} : PageInfo{int(rs.field(0).toLong()), int(rs.field(1).toLong())};
}

// On page 1 the 100-byte file header is spared, so only the schema's own
// page is lost.
inline void overwritePage(const QString& path, int page) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const int spared = page == 1 ? 100 : 0;
    ASSERT_TRUE(file.seek(qint64(page - 1) * TestPageSize + spared));
    ASSERT_EQ(file.write(QByteArray(TestPageSize - spared, '\xA5')), TestPageSize - spared);
}

} // namespace kadrelo::testing
