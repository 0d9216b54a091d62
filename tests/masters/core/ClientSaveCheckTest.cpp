// The four checks of a client save, and the ranges this program holds the
// code and the closing day to.
#include "masters/core/ClientSaveCheck.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kadrelo::masters;

namespace {

// An entry that passes all the checks. Each row below changes it in one respect, so a refusal can
// only come from that change.
ClientEntry complete() {
    ClientEntry entry;
    entry.code = u"1"_s;
    entry.namae = u"山田"_s;
    entry.tel0 = u"03"_s;
    entry.tel1 = u"1234"_s;
    entry.tel2 = u"5678"_s;
    entry.sime = u"20"_s;
    return entry;
}

} // namespace

// The checks run in a fixed order and the first failure decides both the message and the box to
// return to.
TEST(ClientSaveCheckTest, FirstFailingCheckNamesItsMessageAndBox) {
    struct Row {
        const char* what;
        // Works on a fresh copy of the complete entry, so no row sees the change of another.
        std::function<void(ClientEntry&)> change;
        std::optional<ClientField> field;
        QString message;
    };
    const QString noCode = u"コードが入力されていません。"_s;
    const QString codeRange = u"コードは 1 から 2147483647 までの数で入力して下さい。"_s;
    const QString noPhone = u"電話番号が入力されていません。"_s;
    const QString noDay = u"締日が入力されていません。"_s;
    const QString dayRange = u"締日は 1 から 31 までの数で入力して下さい。"_s;
    // Code and closing day each have two messages. A value that reads as 0, such as an empty box,
    // 0 or abc, counts as not entered; any other number outside the range, such as -3 or 45, gets
    // the range message.
    const Row rows[] = {
        {"complete", [](ClientEntry&) {}, std::nullopt, {}},
        {"empty code", [](ClientEntry& e) { e.code.clear(); }, ClientField::Code, noCode},
        {"code 0", [](ClientEntry& e) { e.code = u"0"_s; }, ClientField::Code, noCode},
        {"letters only", [](ClientEntry& e) { e.code = u"abc"_s; }, ClientField::Code, noCode},
        {"negative code", [](ClientEntry& e) { e.code = u"-3"_s; }, ClientField::Code, codeRange},
        {"code beyond Long", [](ClientEntry& e) { e.code = u"3000000000"_s; }, ClientField::Code,
         codeRange},
        {"blank name", [](ClientEntry& e) { e.namae = u"  "_s; }, ClientField::Name,
         u"名前が入力されていません。"_s},
        {"03 / empty / 1234 passes",
         [](ClientEntry& e) {
             // The middle part of a phone number may be empty as long as the first and the last
             // are there.
             e.tel1.clear();
             e.tel2 = u"1234"_s;
         },
         std::nullopt,
         {}},
        {"empty / empty / 1234",
         [](ClientEntry& e) {
             // The last part alone is not enough. The blank in the middle box counts as empty, so
             // a test for an empty string would wrongly let this pass.
             e.tel0.clear();
             e.tel1 = u" "_s;
         },
         ClientField::Phone, noPhone},
        {"03 / 1234 / empty", [](ClientEntry& e) { e.tel2.clear(); }, ClientField::Phone, noPhone},
        {"empty closing day", [](ClientEntry& e) { e.sime.clear(); }, ClientField::ClosingDay,
         noDay},
        {"closing day 0", [](ClientEntry& e) { e.sime = u"0"_s; }, ClientField::ClosingDay, noDay},
        {"closing day 45", [](ClientEntry& e) { e.sime = u"45"_s; }, ClientField::ClosingDay,
         dayRange},
        {"closing day -5", [](ClientEntry& e) { e.sime = u"-5"_s; }, ClientField::ClosingDay,
         dayRange},
        {"month end", [](ClientEntry& e) { e.sime = u"31"_s; }, std::nullopt, {}},
        {"name checked before the phone",
         [](ClientEntry& e) {
             // Name and phone are both missing, and only the name may be reported.
             e.namae.clear();
             e.tel2.clear();
         },
         ClientField::Name, u"名前が入力されていません。"_s},
    };
    for (const Row& row : rows) {
        ClientEntry entry = complete();
        row.change(entry);
        const std::optional<ClientRefusal> refusal = checkClient(entry);
        // A row without a field is one that must pass. It ends here, because there is no refusal
        // whose field and message could be compared.
        if (!row.field) {
            EXPECT_FALSE(refusal) << row.what;
            continue;
        }
        // Stops the test if the refusal is missing, since the next lines read through the
        // optional.
        ASSERT_TRUE(refusal) << row.what;
        EXPECT_EQ(refusal->field, *row.field) << row.what;
        EXPECT_EQ(refusal->message, row.message) << row.what;
    }
}

TEST(ClientSaveCheckTest, ClosingDayFromOneToThirtyOne) {
    // The range is tested on the number as typed, before it is rounded: 31.4 would round to 31 and
    // 0.6 to 1, yet both are refused. Inside the range a half goes to the even number, so 2.5
    // gives 2. Text after the number is ignored, as in 20日.
    const std::pair<QString, std::optional<std::int16_t>> rows[] = {
        {u"1"_s, 1},
        {u"31"_s, 31},
        {u"20日"_s, 20},
        {u"0"_s, std::nullopt},
        {u"32"_s, std::nullopt},
        {QString(), std::nullopt},
        {u"31.4"_s, std::nullopt},
        {u"0.6"_s, std::nullopt},
        {u"2.5"_s, 2},
    };
    for (const auto& [typed, day] : rows)
        EXPECT_EQ(closingDay(typed), day) << typed.toStdString();
}
