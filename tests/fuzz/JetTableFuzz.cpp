// The Jet reader of the postal update on the input as a database file,
// asked for the dictionary's table: it reads rows or fails with a DbError.
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFiles.h"

#include "platform/db/DbError.h"
#include "platform/db/JetTableReader.h"

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = writeScratchFile(u"input.mdb"_s, data, size);
    try {
        const db::TextTable table = db::readJetTable(path, u"Zip"_s);
        for (const QStringList& row : table.rows) {
            if (row.size() != table.columns.size())
                broken("every row has every column");
        }
    } catch (const db::DbError&) {
    }
    return 0;
}
