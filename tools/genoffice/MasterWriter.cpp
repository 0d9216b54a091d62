/*
 * Fills the master tables and later sets the use counts of the contents. writeMasters turns the
 * catalog lists into rows: categories with their contents, kinds and default advances, then the
 * small code and name tables, the qualifications and one office record. The column list given to a
 * TableWriter fixes the order of the values in its add calls. writeContentUse is a separate step
 * that updates BNaiyo rows, so it has to run after writeMasters has inserted them.
 */
#include "genoffice/MasterWriter.h"

#include "genoffice/MasterCatalog.h"
#include "genoffice/TableWriter.h"

#include "platform/db/PreparedStatement.h"
#include "startup/core/SeedMasters.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Disp takes 1 or 2 here, so a category that is not listed gets 2, not 0.
constexpr std::int16_t Listed = 1;
constexpr std::int16_t NotListed = 2;
// The office's own qualification for judicial work without withholding.
constexpr int ShihoWithoutWithholding = 9;
constexpr int NoWithholdingCategory = 5;

// True when at least one content of the category offers the kind; kind() gives null for a kind the
// content lacks. A category without contents gives false for every kind.
bool categoryHasKind(const CategoryDef& category, std::int16_t kubun) {
    return std::any_of(category.contents.begin(), category.contents.end(),
                       [kubun](const ContentDef& c) { return c.kind(kubun) != nullptr; });
}

void writeCategories(db::Database& db) {
    TableWriter bunrui(db, u"Bunrui",
                       {u"Code"_s, u"Namae"_s, u"KosinN"_s, u"SinkiF"_s, u"KosinF"_s, u"TuikaF"_s,
                        u"ItenF"_s, u"MasyoF"_s, u"Disp"_s});
    TableWriter bnaiyo(db, u"BNaiyo",
                       {u"BCode"_s, u"Code"_s, u"Kubun"_s, u"Namae"_s, u"Gaku"_s, u"Disp"_s,
                        u"Hindo"_s, u"KosinN"_s, u"KosinT"_s});
    TableWriter btatekae(
        db, u"BTatekae",
        {u"BCode"_s, u"Code"_s, u"Kubun"_s, u"Eda"_s, u"TatekaeCode"_s, u"Namae"_s, u"Gaku"_s});
    for (const CategoryDef& category : categories()) {
        // SinkiF is 1 for every category, while KosinF, TuikaF, ItenF and MasyoF follow from kinds
        // 1 to 4. A category whose contents have only kinds 1 and 3 gets 1, 0, 1, 0 in those four.
        bunrui.add({category.code, category.namae, category.kosinN, 1,
                    categoryHasKind(category, 1) ? 1 : 0, categoryHasKind(category, 2) ? 1 : 0,
                    categoryHasKind(category, 3) ? 1 : 0, categoryHasKind(category, 4) ? 1 : 0,
                    category.listed ? Listed : NotListed});
        for (const ContentDef& content : category.contents) {
            for (const ContentKind& kind : content.kinds) {
                // A content is stored once per kind, so BCode, Code and Kubun together select its
                // row. Hindo starts at 0 and stays there for a content that writeContentUse gets
                // no count for.
                bnaiyo.add({category.code, content.code, kind.kubun, content.namae, kind.fee, 1, 0,
                            kind.kosinN, kind.kosinT});
                // Restarts for each kind; ++eda counts before storing, so three advances are
                // numbered 1, 2 and 3.
                std::int16_t eda = 0;
                for (const DefaultAdvance& advance : kind.advances)
                    btatekae.add({category.code, content.code, kind.kubun, ++eda,
                                  advance.tatekaeCode, advanceItem(advance.tatekaeCode).namae,
                                  advance.gaku});
            }
        }
    }
}

void writeItems(db::Database& db) {
    TableWriter tatekae(db, u"Tatekae", {u"Code"_s, u"Namae"_s});
    for (const MasterItem& item : advanceItems())
        tatekae.add({item.code, item.namae});
    TableWriter keihi(db, u"Keihi", {u"Code"_s, u"Namae"_s});
    for (const ExpenseItem& item : expenseItems())
        keihi.add({item.code, item.namae});
    TableWriter katagaki(db, u"Katagaki", {u"Code"_s, u"Namae"_s});
    for (const MasterItem& item : titles())
        katagaki.add({item.code, item.namae});
}

void writeQualifications(db::Database& db) {
    // The fixed categories and qualifications the program adds at start-up.
    SeedMasterRows(db);
    TableWriter tantou(db, u"Tantou", {u"Code"_s, u"Namae"_s, u"Kubun"_s});
    tantou.add({ShihoWithoutWithholding, u"司法書士"_s, NoWithholdingCategory});
}

// The 31 values go in by position alone: two neighbours of the same type, such as the rates 10 and
// 8, could be swapped without any complaint from the compiler.
void writeOffice(db::Database& db) {
    // A space, not an empty string, fills the fields of the third bank (Bk3, Stn3, Koza3) and
    // MacAdr.
    const QString blank = u" "_s;
    TableWriter com(db, u"Com",
                    {u"Kaisya"_s,   u"Daihyo"_s,      u"Yubin"_s,   u"Addr1"_s,      u"Addr2"_s,
                     u"Syozoku"_s,  u"TEL"_s,         u"Fax"_s,     u"StTuki"_s,     u"StHi"_s,
                     u"EdTuki"_s,   u"EdHi"_s,        u"Zeiritu"_s, u"ZenZeiritu"_s, u"ZeiHizuke"_s,
                     u"ZeiKubun"_s, u"NyukinKubun"_s, u"Meigi"_s,   u"Bk1"_s,        u"Bk2"_s,
                     u"Bk3"_s,      u"Stn1"_s,        u"Stn2"_s,    u"Stn3"_s,       u"S1"_s,
                     u"S2"_s,       u"S3"_s,          u"Koza1"_s,   u"Koza2"_s,      u"Koza3"_s,
                     u"MacAdr"_s});
    // The rate rose from 8 % to 10 % on 2019-10-01; work dated up to the
    // change date takes the previous rate.
    com.add({u"さくら合同事務所"_s,
             u"山田\u3000太郎"_s,
             u"160-0023"_s,
             u"東京都新宿区西新宿1-2-3"_s,
             u"新宿第一ビル5階"_s,
             u"東京都行政書士会"_s,
             u"03-1234-5678"_s,
             u"03-1234-5679"_s,
             4,
             1,
             3,
             31,
             10,
             8,
             QDate(2019, 9, 30),
             0,
             0,
             u"ｻｸﾗｺﾞｳﾄﾞｳｼﾞﾑｼｮ"_s,
             u"みずほ銀行"_s,
             u"ゆうちょ銀行"_s,
             blank,
             u"新宿支店"_s,
             u"〇一八支店"_s,
             blank,
             2,
             3,
             0,
             u"1234567"_s,
             u"7654321"_s,
             blank,
             blank});
}

} // namespace

void writeMasters(db::Database& db) {
    writeCategories(db);
    writeItems(db);
    writeQualifications(db);
    writeOffice(db);
}

// Binds the count first and the three key parts after it, in the order of the question marks. A
// count of 40000 is stored as 32767. A key that matches no BNaiyo row changes nothing.
void writeContentUse(db::Database& db, const ContentUse& use) {
    db::PreparedStatement update(
        db, u"UPDATE BNaiyo SET Hindo = ? WHERE BCode = ? AND Code = ? AND Kubun = ?"_s);
    for (const auto& [key, count] : use) {
        const auto& [bcode, code, kubun] = key;
        update.execute(
            {std::min(count, int(std::numeric_limits<std::int16_t>::max())), bcode, code, kubun});
    }
}

} // namespace kadrelo::genoffice
