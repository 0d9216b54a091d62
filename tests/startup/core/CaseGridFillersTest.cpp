// The cells the history and search grids get for an intake line, and the
// rows of the note and document tabs.
#include "startup/core/CaseGridFillers.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

using Cell = std::optional<QString>;

// While no Mitumori row belongs to the line, GridMitNo gives an empty list, not blank cells. Once
// there is one it gives two: the number and the date.
TEST(CaseGridFillersTest, EstimateCellsOnlyWhenThereIsAnEstimate) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_TRUE(GridMitNo(db, 10, 1).empty());
    db.execute(u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, Hizuke) "
               u"VALUES (10, 1, 10, 1, '2015-03-01')"_s);
    // The stored ISO date comes out with a two-digit year, 2015-03-01 as 15/03/01, unlike the
    // four-digit years GridBiko gives.
    EXPECT_EQ(GridMitNo(db, 10, 1), (GridCells{u"10"_s, u"15/03/01"_s}));
}

TEST(CaseGridFillersTest, CommissionDatesOnlyWhenSet) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    EXPECT_TRUE(GridJutNo(db, 10, 1).empty());
    // NinkaNo is filled from the start while NinkaHizuke is not, so the case can show that the
    // number alone is not enough. Unset values stay as Cell(), so the list has six cells whatever
    // is missing and each value keeps its position.
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, Hizuke, NinkaNo) "
               u"VALUES (10, 1, 10, 1, '2015-03-05', '第123号')"_s);
    // No approval date: neither the date nor the permit number is written.
    EXPECT_EQ(GridJutNo(db, 10, 1),
              (GridCells{u"10"_s, u"15/03/05"_s, Cell(), Cell(), Cell(), Cell()}));
    // NinkaNo is not touched here: setting NinkaHizuke is what brings 第123号 into the fifth cell.
    db.execute(u"UPDATE Jutaku SET SinseiHizuke = '2015-04-01', NinkaHizuke = '2015-05-02', "
               u"SeikyuHizuke = '2016-01-31'"_s);
    EXPECT_EQ(GridJutNo(db, 10, 1), (GridCells{u"10"_s, u"15/03/05"_s, u"15/04/01"_s, u"15/05/02"_s,
                                               u"第123号"_s, u"16/01/31"_s}));
}

TEST(CaseGridFillersTest, RetainerSlipCells) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO Dny (Dno, Eda, Hizuke, Naiyo, UDno, DEda) "
               u"VALUES (3, 1, '2015-03-02', '報酬', 10, 1)"_s);
    EXPECT_TRUE(GridChakuNo(db, 10, 1).empty());
    // Slip 3 belongs to the same line but its Naiyo lacks 着手金, so it gave no cells. Here the word
    // follows other text and a full-width space, so it has to be found inside Naiyo, not only as
    // the whole of it.
    db.execute(u"INSERT INTO Dny (Dno, Eda, Hizuke, Naiyo, UDno, DEda) "
               u"VALUES (4, 1, '2015-03-09', '登記　着手金', 10, 1)"_s);
    EXPECT_EQ(GridChakuNo(db, 10, 1), (GridCells{u"4"_s, u"15/03/09"_s}));
}

TEST(CaseGridFillersTest, NotesEndWithAnEmptyRowDocumentsDoNot) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    // One row without cells, which is not the same as no rows at all.
    EXPECT_EQ(GridBiko(db, 10, 1), (std::vector<QStringList>{{}}));
    EXPECT_TRUE(GridSiryo(db, 10, 1).empty());

    db.execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, Hizuke, Biko) VALUES "
               u"(10, 1, 1, '2015-03-09', ' 電話あり '), (10, 1, 2, '2015-03-01', '来所'), "
               u"(10, 2, 1, '2015-03-01', '別の行')"_s);
    db.execute(u"INSERT INTO UketukeSiryo (Dno, Eda, MEda, Siryo) VALUES "
               u"(10, 1, 2, '/home/office/b.pdf'), (10, 1, 1, '/home/office/a.pdf')"_s);
    // Each row is a blank cell, MEda, date, text, Dno and Eda; the text loses its outer blanks.
    const std::vector<QStringList> notes = {
        {u""_s, u"2"_s, u"2015/03/01"_s, u"来所"_s, u"10"_s, u"1"_s},
        {u""_s, u"1"_s, u"2015/03/09"_s, u"電話あり"_s, u"10"_s, u"1"_s},
        {},
    };
    EXPECT_EQ(GridBiko(db, 10, 1), notes);
    const std::vector<QStringList> documents = {
        {u""_s, u"1"_s, u"/home/office/a.pdf"_s, u"10"_s, u"1"_s},
        {u""_s, u"2"_s, u"/home/office/b.pdf"_s, u"10"_s, u"1"_s},
    };
    EXPECT_EQ(GridSiryo(db, 10, 1), documents);
}

} // namespace
