// The client register's notes grid: lines typed through the overlay box,
// struck out by a click, and stored with the client without the struck-out
// and blank lines, numbered from 1.
#include "TorFrmFixture.h"

#include "platform/ui/GridCellEditor.h"

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;
using fixtures::TorFrmTest;

namespace {

class TorNotesGridTest : public TorFrmTest {
protected:
    ui::Grid& notes() const { return *window->screen().notes; }
    ui::GridCellEditor& editor() const {
        return *window->findChild<ui::GridCellEditor*>(u"TortBox"_s);
    }
    QStringList line(int row) const {
        return {notes().textMatrix(row, 0), notes().textMatrix(row, 1), notes().textMatrix(row, 2)};
    }
    void typeAndEnter(const QString& text) {
        editor().insert(text);
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    void clickCell(int row, int col) {
        QTest::mouseClick(notes().viewport(), Qt::LeftButton, {},
                          notes().cellRect(row, col).center());
    }
    // A client ready to save, the focus on the first note line.
    void startNotes() {
        open();
        box(Tel0Box).setText(u"03"_s);
        box(Tel2Box).setText(u"1234"_s);
        box(NameBox).setText(u"山田"_s);
        box(SimeBox).setText(u"20"_s);
        enter(RankBox, QString());
        ASSERT_EQ(focused(), &editor());
    }
};

TEST_F(TorNotesGridTest, ClearedGridHasItsHeaderAndOneEmptyLine) {
    open();
    ASSERT_EQ(notes().rows(), 2);
    EXPECT_EQ(
        QStringList({notes().textMatrix(0, 0), notes().textMatrix(0, 1), notes().textMatrix(0, 2)}),
        QStringList({u"削除"_s, u"項目"_s, u"内容"_s}));
    EXPECT_EQ(notes().colWidthTwips(0), 500);
    EXPECT_EQ(notes().colWidthTwips(2), 5500);
    EXPECT_EQ(notes().colWidthTwips(3), 1);
    EXPECT_EQ(line(1), QStringList({QString(), QString(), QString()}));
}

TEST_F(TorNotesGridTest, LinesTypedAreStoredWithoutStruckOutAndBlankOnes) {
    startNotes();
    typeAndEnter(u"連絡"_s);
    EXPECT_EQ(editor().col(), 2);
    typeAndEnter(u"午前中"_s);
    // Enter on the last line's text adds a line and goes to its item.
    EXPECT_EQ(notes().rows(), 3);
    EXPECT_EQ(editor().row(), 2);
    EXPECT_EQ(editor().col(), 1);
    typeAndEnter(u"消す"_s);
    typeAndEnter(u"行"_s);
    typeAndEnter(QString());
    typeAndEnter(u"内容だけ"_s);
    EXPECT_EQ(line(3), QStringList({QString(), QString(), u"内容だけ"_s}));
    // A blank line ends the notes: the box goes and the save button waits.
    typeAndEnter(QString());
    typeAndEnter(QString());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(focused(), window->screen().saveButton);

    clickCell(2, 0);
    EXPECT_EQ(notes().textMatrix(2, 0), u"×"_s);
    clickCell(1, 0);
    clickCell(1, 0);
    EXPECT_EQ(notes().textMatrix(1, 0), QString());

    window->screen().saveButton->click();
    EXPECT_EQ(stored(u"SELECT group_concat(Eda || ':' || Komoku || ':' || Namae, '|') "
                     u"FROM (SELECT * FROM TorBikou WHERE TorCode = 1 ORDER BY Eda)"_s),
              u"1:連絡:午前中|2: :内容だけ"_s);

    // The client shown again: its lines and one empty line.
    window->Exec(1);
    ASSERT_EQ(notes().rows(), 4);
    EXPECT_EQ(line(2), QStringList({QString(), QString(), u"内容だけ"_s}));
    EXPECT_EQ(notes().textMatrix(2, 3), u"2"_s);
}

TEST_F(TorNotesGridTest, UpAndDownMoveWithoutWriting) {
    startNotes();
    typeAndEnter(u"a"_s);
    typeAndEnter(u"b"_s);
    editor().insert(u"捨てる"_s);
    QTest::keyClick(&editor(), Qt::Key_Up);
    EXPECT_EQ(editor().row(), 1);
    EXPECT_EQ(editor().col(), 1);
    EXPECT_EQ(notes().textMatrix(2, 1), QString());
    // Up on the first line and Down on the last stay.
    QTest::keyClick(&editor(), Qt::Key_Up);
    EXPECT_EQ(editor().row(), 1);
    QTest::keyClick(&editor(), Qt::Key_Down);
    QTest::keyClick(&editor(), Qt::Key_Down);
    EXPECT_EQ(editor().row(), 2);
}

TEST_F(TorNotesGridTest, ClickOnTheMarkOfALineWithoutTextOpensTheBoxThere) {
    startNotes();
    clickCell(1, 0);
    EXPECT_EQ(notes().textMatrix(1, 0), QString());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().col(), 0);
    typeAndEnter(u"×"_s);
    EXPECT_EQ(notes().textMatrix(1, 0), QString());
    EXPECT_TRUE(editor().isVisible());

    // Text typed and left without Enter is dropped.
    clickCell(1, 2);
    editor().insert(u"未確定"_s);
    box(Tel0Box).setFocus();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(notes().textMatrix(1, 2), QString());
}

TEST_F(TorNotesGridTest, AllLinesStruckOutLeaveTheClientWithoutLines) {
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae, Tel0, Tel2, Sime) VALUES "
                         u"(1, '甲', '03', '1', 5)"_s);
    fixture.db().execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES "
                         u"(1, 3, 'a', 'b'), (1, 8, 'c', 'd')"_s);
    open();
    window->Exec(1);
    clickCell(1, 0);
    clickCell(2, 0);
    press(Qt::Key_F10);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM TorBikou"_s), u"0"_s);
}

} // namespace
