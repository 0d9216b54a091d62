// Settings loaded at login: every default with empty tables, the low-screen
// scale, and how stored texts are read.
#include "startup/core/SettingsLoader.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Tall enough to stay clear of the low-screen rule, so tests using it see the stored or default
// scale.
const QSize LargeScreen{1280, 1024};

// Replaces a row that already has the code, so a test need not know which rows a new folder ships
// with.
void store(db::Database& db, const QString& table, int code, const QString& contents) {
    db.execute(u"INSERT OR REPLACE INTO %1 (Code, contents) VALUES (?, ?)"_s.arg(table),
               {code, contents});
}

// Gathers the fifteen section colours that share one default. A new section colour has to be added
// here, or its default goes unchecked.
std::vector<OleColor> sectionColours(const Session& s) {
    return {s.gColorCarte,           s.gColorCarteTor,        s.gColorCarteUketuke,
            s.gColorCarteRireki,     s.gColorMitumori,        s.gColorMitumoriTor,
            s.gColorMitumoriUketuke, s.gColorMitumoriTatekae, s.gColorMitumoriKeihi,
            s.gColorJutaku,          s.gColorJutakuTor,       s.gColorJutakuUketuke,
            s.gColorJutakuTatekae,   s.gColorJutakuKeihi,     s.gColorEtc};
}

TEST(SettingsLoaderTest, EmptySettingsTablesGiveEveryDefault) {
    fixtures::SessionOnFolder f;
    // A new folder is not empty here: it ships with the login password in this table.
    f.folder.db().execute(u"DELETE FROM UserOP"_s);
    LoadSettings(f.session, LargeScreen);
    const Session& s = f.session;
    EXPECT_EQ(s.gScreenX, 1280);
    EXPECT_EQ(s.gScreenY, 1024);
    EXPECT_EQ(s.gScale, Currency::fromYen(1));
    EXPECT_FALSE(s.gPreview);
    EXPECT_EQ(s.gMadoFutou, 1);
    EXPECT_EQ(s.gPrtSinki, 1);
    EXPECT_EQ(s.gColorWhite, 0xFFFFFFu);
    // The set top bit marks a system colour, not a mix of red, green and blue.
    EXPECT_EQ(s.gColorButton, 0x8000000Fu);
    EXPECT_EQ(s.gColorInput, 0xC0E0FFu);
    for (OleColor colour : sectionColours(s))
        EXPECT_EQ(colour, 0xE0E0E0u);
    EXPECT_EQ(s.gColorButtonFocus, 0x8000000Fu);
    EXPECT_EQ(s.gMenuType, 0);
    EXPECT_EQ(s.gWareki, 1);
    EXPECT_EQ(s.gBackupPath, u"c:\\Backup"_s);
    EXPECT_EQ(s.gDMRetu, 0);
    EXPECT_EQ(s.gDMGyou, 0);
    for (Currency mm : {s.gDMspX, s.gDMspY, s.gDMx, s.gDMy, s.gDMxx, s.gDMyy})
        EXPECT_EQ(mm, Currency());
}

TEST(SettingsLoaderTest, LowScreenTakesNinetyPercentWhateverWasStored) {
    struct Case {
        QSize screen;
        // Without a value no row is written, which is a different case from a stored 1.
        std::optional<QString> stored;
        // The scale in ten-thousandths, the unit Currency counts in: 9000 is 0.9. Comparing raw
        // values avoids rounding.
        std::int64_t expectedRaw;
    };
    // Height alone decides: 784 lines still give 90 percent however wide the screen is, and 785
    // give the stored scale. On a low screen even a smaller stored 0.8 gives way to 0.9.
    const Case cases[] = {
        {{1024, 768}, std::nullopt, 9000},
        {{1024, 768}, u"1"_s, 9000},
        {{1024, 768}, u"0.8"_s, 9000},
        {{1280, 1024}, u"0.8"_s, 8000},
        {{1280, 784}, u"1"_s, 9000},
        {{1280, 785}, u"1"_s, 10000},
        {{1280, 1024}, u"0.85"_s, 8500},
        // A scale that would hide or overflow the windows is not taken.
        {{1280, 1024}, u"0"_s, 10000},
        {{1280, 1024}, u"1.5"_s, 10000},
        {{1280, 1024}, u"abc"_s, 10000},
    };
    for (const Case& c : cases) {
        // A new folder and session for each case, so no stored scale carries over to the next.
        fixtures::SessionOnFolder f;
        if (c.stored)
            store(f.folder.db(), u"zSysFunc"_s, 1, *c.stored);
        LoadSettings(f.session, c.screen);
        EXPECT_EQ(f.session.gScale.raw(), c.expectedRaw)
            << c.screen.width() << "x" << c.screen.height() << " "
            << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

TEST(SettingsLoaderTest, StoredTextsAreReadAsNumbers) {
    fixtures::SessionOnFolder f;
    auto& db = f.folder.db();
    // The spaces must be dropped before the text is read, or the preview would stay off.
    store(db, u"zSysFunc"_s, 2, u" 1 "_s);
    // This 2 and the 0 below both end as 0 in flags that default to 1, so a value other than 1
    // does not simply count as on.
    store(db, u"zSysFunc"_s, 3, u"2"_s);
    store(db, u"zSysFunc"_s, 4, u"0"_s);
    store(db, u"zSysFunc"_s, 123, u"2.5"_s); // a tie goes to the even number
    store(db, u"zSysFunc"_s, 16, u"255"_s);
    store(db, u"zSysFunc"_s, 162, u"12345"_s);
    // The colour window stores a system colour as its signed 32-bit value.
    store(db, u"zSysFunc"_s, 175, u"-2147483634"_s);
    store(db, u"UserOP"_s, 3, u"  /home/office/Backup  "_s);
    store(db, u"UserOP"_s, 10, u"3"_s);
    // Becomes 8, while the 2.5 above becomes 2. Rounding halves up would give 3 there, and cutting
    // the fraction off would give 7 here, so the pair pins down rounding to even.
    store(db, u"UserOP"_s, 11, u"7.5"_s);
    // A measure in Currency keeps its fraction and is not rounded like the counts before it: 4.25
    // is 42500 raw.
    store(db, u"UserOP"_s, 12, u"4.25"_s);
    // A blank text counts as zero, the same as having no row.
    store(db, u"UserOP"_s, 17, u" "_s);
    LoadSettings(f.session, LargeScreen);
    const Session& s = f.session;
    EXPECT_TRUE(s.gPreview);
    EXPECT_EQ(s.gMadoFutou, 0);
    EXPECT_EQ(s.gPrtSinki, 0);
    EXPECT_EQ(s.gMenuType, 2);
    EXPECT_EQ(s.gColorInput, 255u);
    EXPECT_EQ(s.gColorCarteUketuke, 12345u);
    // No row was stored for this colour, so it keeps its default although its neighbour was
    // changed.
    EXPECT_EQ(s.gColorCarte, 0xE0E0E0u);
    // Adding 2 to the power of 32 to -2147483634 gives 2147483662, which is 0x8000000E: the same
    // bits read as unsigned.
    EXPECT_EQ(s.gColorButtonFocus, 0x8000000Eu);
    EXPECT_EQ(s.gBackupPath, u"/home/office/Backup"_s);
    EXPECT_EQ(s.gDMRetu, 3);
    EXPECT_EQ(s.gDMGyou, 8);
    EXPECT_EQ(s.gDMspX, Currency::fromRaw(42500));
    EXPECT_EQ(s.gDMyy, Currency());
}

TEST(SettingsLoaderTest, PreviewOnlyForTheValueOne) {
    // The 11 guards against looking at the first character only, and the empty text against taking
    // a row's mere presence as a yes.
    for (const QString& stored : {u"2"_s, u"0"_s, u""_s, u"11"_s}) {
        fixtures::SessionOnFolder f;
        store(f.folder.db(), u"zSysFunc"_s, 2, stored);
        LoadSettings(f.session, LargeScreen);
        EXPECT_FALSE(f.session.gPreview) << stored.toStdString();
    }
}

TEST(SettingsLoaderTest, UnreadableTableGivesDefaults) {
    fixtures::SessionOnFolder f;
    // The query itself now fails, unlike with an empty table, and loading must still finish.
    f.folder.db().execute(u"DROP TABLE zSysFunc"_s);
    LoadSettings(f.session, {1024, 768});
    // The low-screen rule needs only the screen size, so it still applies when the stored scale
    // cannot be read.
    EXPECT_EQ(f.session.gScale, Currency::fromRaw(9000));
    EXPECT_EQ(f.session.gColorInput, 0xC0E0FFu);
    EXPECT_EQ(f.session.gMadoFutou, 1);
    EXPECT_EQ(f.session.gBackupPath, u"c:\\Backup"_s);
}

} // namespace
