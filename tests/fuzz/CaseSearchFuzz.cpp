// The case search on a tiny office made once: each line of the input is
// one box of the search window, in this order: client code, the three
// telephone parts, mobile, reading (folded as the window folds it), name,
// category number, content number (empty: not chosen; otherwise read as a
// whole number), then the start and end of the seven date ranges (受付日,
// 受託日, 申請日, 許可日, 請求日, 入金日, 更新日). Whatever is typed, the
// search runs without an engine error and its result rows match its result
// lines one for one.
#include "fuzz/FuzzInput.h"

#include "lists/core/CaseSearch.h"
#include "pickers/core/ClientSearch.h"
#include "support/TempDataFolder.h"

#include <optional>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fuzz;
using namespace kadrelo::lists;

namespace {

db::Database& office() {
    static fixtures::TempDataFolder folder;
    static const bool filled = [] {
        folder.db().executeScript(
            u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2, keitai) VALUES"
            u" (1, 'ﾔﾏﾀﾞ', '山田', '03', '1234', '5678', '090'),"
            u" (2, 'ｵﾆｰﾙ', '50%_O''Neil [#]', NULL, NULL, NULL, NULL);"
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode, Code, Kubun) VALUES"
            u" (10, 1, 1, '2024-04-05', 1, 1, 0), (11, 1, 2, '2024-04-02', 1, 2, 0);"
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, BCode, Code, Kubun,"
            u" EKosinYoteiBi, NinkaNo) VALUES"
            u" (10, 1, 10, 1, 1, '2024-04-10', 1, 1, 0, '2024-03-31', 'N-1');"
            u"INSERT INTO Dny (Dno, Eda, UDno, DEda, TorCode, Hizuke, Naiyo) VALUES"
            u" (50, 1, 10, 1, 1, '2024-04-15', '着手金');"_s);
        return true;
    }();
    (void)filled;
    return folder.db();
}

std::optional<std::int32_t> chosenNumber(const QString& box) {
    if (box.isEmpty())
        return std::nullopt;
    return box.toInt();
}

SearchCriteria criteriaOf(const QStringList& boxes) {
    const auto box = [&](qsizetype index) { return lineAt(boxes, index); };
    const auto range = [&](qsizetype first) { return readDateRange(box(first), box(first + 1)); };
    return {
        .torCode = box(0),
        .tel = {box(1), box(2), box(3)},
        .keitai = box(4),
        .kana = pickers::foldReading(box(5)), // as the window folds it
        .name = box(6),
        .category = chosenNumber(box(7)),
        .content = chosenNumber(box(8)),
        .uketuke = range(9),
        .jutaku = range(11),
        .sinsei = range(13),
        .ninka = range(15),
        .seikyu = range(17),
        .nyukin = range(19),
        .kosin = range(21),
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    db::Database& db = office();
    const SearchRun run = fillSearchTables(db, criteriaOf(inputLines(data, size)));
    const std::vector<SearchLine> lines = searchLines(db, run);
    if (searchResultRows(db, run).size() != lines.size())
        broken("one result row for each result line");
    return 0;
}
