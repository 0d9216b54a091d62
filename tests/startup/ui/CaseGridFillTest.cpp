// The case-record fillers writing into a grid: the history columns of a
// row at the caller's place, cells without a value left as they were, and
// note and document rows appended below what the grid holds.
#include "startup/ui/CaseGridFill.h"

#include "platform/ui/Grid.h"
#include "support/TempDataFolder.h"
#include "support/WidgetTestApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo {
namespace {

// Puts case records into a data folder, lets the fillers write them into a grid and reads the
// cells back as text. The history fillers write into a row and columns the caller names, while the
// note and document fillers add rows at the end. Row 1 starts with a numbered old text in each
// column, so a cell that a filler left alone can be told from one it wrote.
class CaseGridFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::widgetTestApp();
        grid = std::make_unique<ui::Grid>();
        grid->setCols(14);
        // Row 1 of a history list, its later columns holding old texts.
        QStringList row;
        for (int col = 0; col < 14; ++col)
            row << u"旧%1"_s.arg(col);
        grid->setDataRows({row});
    }

    // Both ends count: columns 3 to 13 give eleven texts.
    QStringList cells(int row, int from, int to) const {
        QStringList texts;
        for (int col = from; col <= to; ++col)
            texts << grid->textMatrix(row, col);
        return texts;
    }

    fixtures::TempDataFolder folder;
    std::unique_ptr<ui::Grid> grid;
};

TEST_F(CaseGridFillTest, HistoryCellsGoToTheCallersRowAndColumns) {
    db::Database& db = folder.db();
    db.execute(u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, Hizuke) "
               u"VALUES (21, 1, 10, 1, '2015-03-01')"_s);
    db.execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, Hizuke, NinkaNo, SinseiHizuke) "
               u"VALUES (31, 1, 10, 1, '2015-03-05', '第123号', '2015-04-01')"_s);
    db.execute(u"INSERT INTO Dny (Dno, Eda, Hizuke, Naiyo, UDno, DEda) "
               u"VALUES (4, 1, '2015-03-09', '登記　着手金', 10, 1)"_s);

    // The last two arguments are the row and the first column: the three calls start at columns 4,
    // 6 and 12 of row 1.
    GridMitNo(db, *grid, 10, 1, 1, 4);
    GridJutNo(db, *grid, 10, 1, 1, 6);
    GridChakuNo(db, *grid, 10, 1, 1, 12);

    // Columns 3 and 11 lie beside the written cells and must keep their old texts, as must 9 and
    // 10, which belong to the permit.
    EXPECT_EQ(cells(1, 3, 13),
              (QStringList{u"旧3"_s, u"21"_s, u"15/03/01"_s, u"31"_s, u"15/03/05"_s, u"15/04/01"_s,
                           u"旧9"_s, u"旧10"_s, u"旧11"_s, u"4"_s, u"15/03/09"_s}))
        << "no approval date: neither it nor the permit number is written";
}

TEST_F(CaseGridFillTest, ALineWithoutRecordsWritesNothing) {
    GridMitNo(folder.db(), *grid, 10, 1, 1, 4);
    GridJutNo(folder.db(), *grid, 10, 1, 1, 6);
    GridChakuNo(folder.db(), *grid, 10, 1, 1, 12);
    EXPECT_EQ(cells(1, 4, 13), (QStringList{u"旧4"_s, u"旧5"_s, u"旧6"_s, u"旧7"_s, u"旧8"_s,
                                            u"旧9"_s, u"旧10"_s, u"旧11"_s, u"旧12"_s, u"旧13"_s}));
}

TEST_F(CaseGridFillTest, NotesAndDocumentsAreAppended) {
    db::Database& db = folder.db();
    GridSiryo(db, *grid, 10, 1);
    EXPECT_EQ(grid->rows(), 2) << "no document, no row";
    // Unlike the documents, the notes add an empty row even when there is no record.
    GridBiko(db, *grid, 10, 1);
    ASSERT_EQ(grid->rows(), 3) << "no note, one empty row";
    // A list of six null strings, which compare equal to empty cells.
    EXPECT_EQ(cells(2, 0, 5), QStringList(6));

    db.execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, Hizuke, Biko) VALUES "
               u"(10, 1, 1, '2015-03-09', '電話あり')"_s);
    db.execute(u"INSERT INTO UketukeSiryo (Dno, Eda, MEda, Siryo) VALUES "
               u"(10, 1, 1, '/home/office/a.pdf')"_s);
    grid->clear();
    GridBiko(db, *grid, 10, 1);
    GridSiryo(db, *grid, 10, 1);
    // The four rows are the heading, the note, the empty row that GridBiko adds after its notes,
    // and the document.
    ASSERT_EQ(grid->rows(), 4);
    // Notes show the year with four digits, where the history columns above show two.
    EXPECT_EQ(cells(1, 0, 5),
              (QStringList{QString(), u"1"_s, u"2015/03/09"_s, u"電話あり"_s, u"10"_s, u"1"_s}));
    EXPECT_EQ(cells(2, 0, 5), QStringList(6));
    EXPECT_EQ(cells(3, 0, 4),
              (QStringList{QString(), u"1"_s, u"/home/office/a.pdf"_s, u"10"_s, u"1"_s}));
}

} // namespace
} // namespace kadrelo
