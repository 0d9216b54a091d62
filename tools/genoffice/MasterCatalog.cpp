/*
 * Holds the catalogue as tables built on first use and hands out read-only views of them. The
 * lists live until the program ends and are not changed after they are built, so spans, references
 * and pointers taken from them stay valid. Cases name their work by a ContentKey, which
 * contentOf() and kindOf() turn back into the entry with its fee, weights and default advances; a
 * key that matches nothing raises an exception instead of giving a default.
 */
#include "genoffice/MasterCatalog.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Advance item codes.
constexpr std::int16_t Tesuryo = 1;
// A code used in a default or extra advance needs its row in advanceItems() as well, otherwise
// advanceItem() throws for it.
constexpr std::int16_t Tourokumenkyo = 2;
constexpr std::int16_t Inshi = 3;
constexpr std::int16_t Syousi = 4;
constexpr std::int16_t TokiSyoumei = 5;
constexpr std::int16_t Koseki = 6;
constexpr std::int16_t Teikan = 7;
constexpr std::int16_t Yuso = 8;

Currency yen(std::int64_t amount) {
    return Currency::fromYen(amount);
}

// The argument order differs from the fields of ContentKind: the weight comes third here and last
// there. Years come before months, so "{}, 0, 6" at the end means no advances and a renewal every
// 6 months, while a single 5 after the advances means 5 years. Left out, both are 0 and the kind
// does not renew.
ContentKind kind(std::int16_t kubun, std::int64_t fee, int weight,
                 std::vector<DefaultAdvance> advances = {}, std::int16_t kosinN = 0,
                 std::int16_t kosinT = 0) {
    return {kubun, yen(fee), kosinN, kosinT, std::move(advances), weight};
}

DefaultAdvance advance(std::int16_t item, std::int64_t amount) {
    return {item, yen(amount)};
}

// Entries are filled by position. A category gives code, name, renewal years, listed flag and
// contents; a content gives code, name, profession, the weight for organisations, the weight for
// persons, and its kinds. Content codes run on through the categories from 1 to 19 without
// starting again, but a lookup still needs the matching category code. Swapping the two weights
// would compile and quietly change who brings the work.
std::vector<CategoryDef> makeCategories() {
    const auto G = Profession::Gyosei;
    const auto S = Profession::Shiho;
    return {
        {1,
         u"建設業"_s,
         5,
         true,
         {{1,
           u"建設業許可"_s,
           G,
           30,
           2,
           {kind(0, 150000, 30, {advance(Tesuryo, 90000)}, 5),
            kind(1, 60000, 25, {advance(Tesuryo, 50000)}, 5),
            kind(2, 80000, 10, {advance(Tesuryo, 50000)}), kind(3, 100000, 5), kind(4, 20000, 3)}},
          {2, u"経営事項審査"_s, G, 20, 0, {kind(0, 50000, 1, {advance(Syousi, 11000)})}},
          {3, u"決算変更届"_s, G, 25, 1, {kind(0, 30000, 1)}}}},
        {2,
         u"宅地建物取引業"_s,
         5,
         true,
         {{4,
           u"宅建業免許"_s,
           G,
           12,
           1,
           {kind(0, 130000, 12, {advance(Tesuryo, 33000)}, 5),
            kind(1, 70000, 10, {advance(Tesuryo, 33000)}, 5), kind(3, 60000, 3),
            kind(4, 20000, 2)}},
          {5, u"宅建業変更届"_s, G, 8, 0, {kind(0, 20000, 1)}}}},
        {3,
         u"産業廃棄物"_s,
         5,
         true,
         {{6,
           u"産業廃棄物収集運搬業許可"_s,
           G,
           10,
           0,
           {kind(0, 120000, 10, {advance(Syousi, 81000)}, 5),
            kind(1, 80000, 8, {advance(Syousi, 73000)}, 5),
            kind(2, 60000, 3, {advance(Syousi, 71000)})}},
          {7,
           u"産業廃棄物処分業許可"_s,
           G,
           1,
           0,
           {kind(0, 1200000, 1, {advance(Syousi, 100000)}, 5),
            kind(1, 600000, 1, {advance(Syousi, 95000)}, 5)}}}},
        {4,
         u"許認可"_s,
         0,
         true,
         {{8, u"飲食店営業許可"_s, G, 6, 4, {kind(0, 40000, 1, {advance(Syousi, 16000)})}},
          {9, u"古物商許可"_s, G, 4, 3, {kind(0, 40000, 1, {advance(Syousi, 19000)})}}}},
        {5,
         u"入管業務"_s,
         1,
         true,
         {{10,
           u"在留資格"_s,
           G,
           1,
           3,
           {kind(0, 100000, 3, {}, 0, 6), kind(1, 40000, 6, {advance(Inshi, 4000)}, 1)}}}},
        {6,
         u"会社法人登記"_s,
         0,
         true,
         {{11,
           u"株式会社設立登記"_s,
           S,
           6,
           1,
           {kind(0, 100000, 1, {advance(Tourokumenkyo, 150000), advance(Teikan, 52000)})}},
          {12, u"役員変更登記"_s, S, 15, 0, {kind(0, 30000, 1, {advance(Tourokumenkyo, 10000)})}},
          {13, u"本店移転登記"_s, S, 4, 0, {kind(3, 40000, 1, {advance(Tourokumenkyo, 30000)})}}}},
        {7,
         u"不動産登記"_s,
         0,
         true,
         {{14,
           u"所有権移転登記"_s,
           S,
           8,
           12,
           {kind(0, 50000, 1, {advance(Tourokumenkyo, 80000), advance(TokiSyoumei, 1200)})}},
          {15, u"抵当権設定登記"_s, S, 5, 4, {kind(0, 40000, 1, {advance(Tourokumenkyo, 40000)})}},
          {16, u"抵当権抹消登記"_s, S, 3, 8, {kind(4, 10000, 1, {advance(Tourokumenkyo, 2000)})}}}},
        {8,
         u"相続"_s,
         0,
         true,
         {{17,
           u"相続登記"_s,
           S,
           1,
           12,
           {kind(0, 60000, 1, {advance(Tourokumenkyo, 30000), advance(Koseki, 4500)})}},
          {18, u"遺産分割協議書作成"_s, G, 0, 6, {kind(0, 50000, 1, {advance(Koseki, 3000)})}}}},
        // An old category the office no longer lists; no intake uses it.
        {9, u"旧業務"_s, 0, false, {{19, u"旧分類業務"_s, G, 0, 0, {kind(0, 10000, 1)}}}},
    };
}

// Takes codes as int, so that plain numbers and the 16-bit constants above can both be listed, and
// narrows them afterwards. A code must therefore fit into 16 bits.
std::vector<MasterItem> items(std::initializer_list<std::pair<int, const char16_t*>> rows) {
    std::vector<MasterItem> result;
    for (const auto& [code, name] : rows)
        result.push_back({static_cast<std::int16_t>(code), QString::fromUtf16(name)});
    return result;
}

} // namespace

// Gives nullptr when the content does not have this kind: content 13, for one, has kind 3 alone.
// The pointer leads into the content's own list and is not the caller's to delete. kindOf() turns
// the null into an exception.
const ContentKind* ContentDef::kind(std::int16_t kubun) const {
    const auto it = std::find_if(kinds.begin(), kinds.end(),
                                 [kubun](const ContentKind& k) { return k.kubun == kubun; });
    return it == kinds.end() ? nullptr : &*it;
}

// Kind weights count only against the other kinds of the same content and need not add up to 100.
// Content 1 has 30 + 25 + 10 + 5 + 3 = 73, so kind 0 holds 30 parts of 73. Without kinds the sum
// is 0.
int ContentDef::totalKindWeight() const {
    int total = 0;
    for (const ContentKind& k : kinds)
        total += k.weight;
    return total;
}

// Includes the category that is not listed, so a caller that wants only the current ones must
// check the flag itself.
std::span<const CategoryDef> categories() {
    static const std::vector<CategoryDef> list = makeCategories();
    return list;
}

std::span<const MasterItem> advanceItems() {
    static const std::vector<MasterItem> list = items({{Tesuryo, u"申請手数料"},
                                                       {Tourokumenkyo, u"登録免許税"},
                                                       {Inshi, u"収入印紙"},
                                                       {Syousi, u"証紙代"},
                                                       {TokiSyoumei, u"登記事項証明書"},
                                                       {Koseki, u"戸籍謄本等"},
                                                       {Teikan, u"定款認証手数料"},
                                                       {Yuso, u"郵送料"}});
    return list;
}

// These codes are a series of their own: 1 is a travel cost here but an application fee among the
// advance items. The last two numbers of a row are the lowest and highest amount in yen.
std::span<const ExpenseItem> expenseItems() {
    static const std::vector<ExpenseItem> list = {
        {1, u"交通費"_s, 1, 500, 5000},     {2, u"日当"_s, 1, 10000, 30000},
        {3, u"コピー代"_s, 1, 200, 2000},   {4, u"郵便切手"_s, 2, 84, 1000},
        {5, u"謄本取得費"_s, 2, 450, 3000}, {6, u"宿泊費"_s, 1, 8000, 15000},
    };
    return list;
}

std::span<const MasterItem> titles() {
    static const std::vector<MasterItem> list = items({{1, u"代表取締役"},
                                                       {2, u"取締役"},
                                                       {3, u"総務部長"},
                                                       {4, u"経理課長"},
                                                       {5, u"代表社員"},
                                                       {6, u"理事長"},
                                                       {7, u"所長"},
                                                       {8, u"担当"}});
    return list;
}

// Amounts are independent of the default advances: the registry certificate is 600 yen here and
// 1,200 as a default of content 14.
std::span<const DefaultAdvance> extraAdvances() {
    static const std::vector<DefaultAdvance> list = {advance(TokiSyoumei, 600), advance(Yuso, 1000),
                                                     advance(Inshi, 200), advance(Koseki, 750)};
    return list;
}

// Throws std::out_of_range for a code without a row, so the reference returned is valid whenever
// the call comes back.
const MasterItem& advanceItem(std::int16_t code) {
    for (const MasterItem& item : advanceItems()) {
        if (item.code == code)
            return item;
    }
    throw std::out_of_range("unknown advance item");
}

// Category and content code must both match. Content 4 belongs to category 2, so a key with
// category 1 and code 4 throws. The kind in the key is not looked at here, and contents of an
// unlisted category are found too.
const ContentDef& contentOf(const ContentKey& key) {
    for (const CategoryDef& category : categories()) {
        if (category.code != key.bcode)
            continue;
        for (const ContentDef& content : category.contents) {
            if (content.code == key.code)
                return content;
        }
    }
    throw std::out_of_range("unknown business content");
}

// An unknown content throws inside contentOf(), before the kind is looked up; the check below
// covers a known content that lacks the kind.
const ContentKind& kindOf(const ContentKey& key) {
    const ContentKind* kind = contentOf(key).kind(key.kubun);
    if (!kind)
        throw std::out_of_range("unknown kind of a business content");
    return *kind;
}

} // namespace kadrelo::genoffice
