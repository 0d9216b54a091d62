// Jet Like patterns: the input is a text, a line break, and a pattern (no
// line break: the input is both). The pattern, the text's literal pattern
// and its typed-search pattern are matched directly and by SQLite through
// JETLIKE: SQLite never fails on them and agrees with the direct match, and
// a text always matches its own literal and typed patterns.
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFiles.h"

#include "platform/db/Database.h"
#include "platform/db/JetLike.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fuzz;

namespace {

db::Database& database() {
    static const std::unique_ptr<db::Database> db = db::Database::create(scratchPath(u"like.db"_s));
    return *db;
}

bool matchedBySqlite(const QString& text, const QString& pattern) {
    return database().scalar(u"SELECT JETLIKE(?, ?)"_s, {text, pattern}).toBool();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = inputText(data, size);
    const qsizetype lineBreak = input.indexOf(u'\n');
    const QString text = lineBreak < 0 ? input : input.first(lineBreak);
    const QString pattern = lineBreak < 0 ? input : input.sliced(lineBreak + 1);

    const bool matched = db::jetLikeMatch(text, pattern);
    if (matchedBySqlite(text, pattern) != matched)
        broken("JETLIKE in SQL agrees with the direct match");
    for (const QString& own : {db::jetLikeLiteral(text), db::jetLikeTyped(text)}) {
        if (!db::jetLikeMatch(text, own) || !matchedBySqlite(text, own))
            broken("a text matches its own literal and typed patterns");
    }
    return 0;
}
