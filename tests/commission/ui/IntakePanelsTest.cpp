// The intake notes and documents panels on their own, fed by a source the
// test turns like a window would: the first note, the proposed dates, no
// entry once no line is shown, marks that delete and put back, and which
// documents are handed to the desktop.
#include "commission/core/IntakeNotes.h"
#include "commission/ui/IntakeDocumentsPanel.h"
#include "commission/ui/IntakeNotesPanel.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;

namespace {

using Kind = ui::ScriptedUiServices::CallKind;

class IntakePanelsTest : public ::testing::Test {
protected:
    db::Database& db() { return f.session.db(); }
    db::Value value(const QString& sql) { return db().scalar(sql); }
    std::int64_t count(const QString& table) {
        return value(u"SELECT COUNT(*) FROM "_s + table).toLong();
    }

    IntakeSource source() {
        return [this] { return shown; };
    }

    template <typename Panel>
    void showActive(Panel& panel) {
        panel.show();
        QApplication::setActiveWindow(&panel);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    }

    static void click(ui::Grid& grid, int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, col).center());
    }

    fixtures::AppOnFolder f;
    std::optional<IntakeLine> shown = IntakeLine{40, 1, 15};
};

class IntakeNotesPanelTest : public IntakePanelsTest {
protected:
    void SetUp() override {
        panel = std::make_unique<IntakeNotesPanel>(f.app, source(), [] { return u"2015/3/7"_s; });
        panel->resize(900, 300);
        showActive(*panel);
    }

    ui::GridCellEditor& editor() { return panel->editor(); }
    // The user types `text` into the box and presses Enter.
    void enter(const QString& text) {
        editor().setText(text);
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    bool editorOn(int row, int col) {
        return editor().isVisible() && editor().row() == row && editor().col() == col;
    }

    std::unique_ptr<IntakeNotesPanel> panel;
};

} // namespace

TEST_F(IntakeNotesPanelTest, TheFirstNoteTakesNumberOneAndEmptyDatesAreProposed) {
    ui::Grid& grid = panel->grid();
    ASSERT_EQ(grid.rows(), 2); // no notes: the header and one input row
    click(grid, 1, IntakeNotesPanel::DateCol);
    ASSERT_TRUE(editorOn(1, IntakeNotesPanel::DateCol));

    enter(QString()); // row 1 proposes the window's date
    EXPECT_EQ(grid.textMatrix(1, IntakeNotesPanel::DateCol), u"2015/3/7"_s);
    ASSERT_TRUE(editorOn(1, IntakeNotesPanel::TextCol));
    enter(u"初回相談"_s);

    EXPECT_EQ(value(u"SELECT MEda FROM UketukeBiko WHERE Dno = 40 AND Eda = 1"_s).toLong(), 1);
    EXPECT_EQ(value(u"SELECT Hizuke FROM UketukeBiko"_s).toDate(), QDate(2015, 3, 7));
    EXPECT_EQ(value(u"SELECT TorCode FROM UketukeBiko"_s).toLong(), 15);
    EXPECT_EQ(grid.textMatrix(1, IntakeNotesPanel::NumberCol), u"1"_s);
    ASSERT_EQ(grid.rows(), 3); // a new input row, the editor on its date
    ASSERT_TRUE(editorOn(2, IntakeNotesPanel::DateCol));

    // A text that is no date keeps the editor on the date, the cell empty.
    QTest::keyClicks(&editor(), u"2015/13/45"_s);
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_TRUE(editorOn(2, IntakeNotesPanel::DateCol));
    EXPECT_EQ(grid.textMatrix(2, IntakeNotesPanel::DateCol), QString());
    // A later row proposes the date of the row above.
    enter(u"  "_s);
    EXPECT_EQ(grid.textMatrix(2, IntakeNotesPanel::DateCol), u"2015/3/7"_s);
    // Leaving the editor writes the row as the grid holds it: no text yet,
    // nothing written.
    editor().dismiss();
    EXPECT_EQ(count(u"UketukeBiko"_s), 1);
}

// The chart, the commission and the estimate windows share this panel: a
// note's text erased and entered is stored as one blank and stays erased,
// and a blank new note entered is stored the same way.
TEST_F(IntakeNotesPanelTest, AnErasedTextIsSavedAndABlankNoteIsStored) {
    db().execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, TorCode, Hizuke, Biko) "
                 u"VALUES (40, 1, 1, 15, '2015-03-01', '電話あり')"_s);
    panel->reload();
    ui::Grid& grid = panel->grid();
    ASSERT_EQ(grid.textMatrix(1, IntakeNotesPanel::TextCol), u"電話あり"_s);
    click(grid, 1, IntakeNotesPanel::TextCol);
    ASSERT_TRUE(editorOn(1, IntakeNotesPanel::TextCol));
    enter(QString());
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 1"_s).toText(), u" "_s);

    ASSERT_TRUE(editorOn(2, IntakeNotesPanel::DateCol));
    enter(QString()); // the date above
    enter(QString()); // no text
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 2"_s).toText(), u" "_s);
    // The next input row, passed through and left, is no note.
    editor().dismiss();
    EXPECT_EQ(count(u"UketukeBiko"_s), 2);
    panel->reload();
    EXPECT_EQ(grid.textMatrix(1, IntakeNotesPanel::TextCol), QString());
}

// Entering a note above a note marked "×" moves on past it to a new input
// row; the marked note is never written again.
TEST_F(IntakeNotesPanelTest, ANoteMarkedDeletedStaysDeleted) {
    IntakeNotesStore store(db(), *shown);
    store.saveNote({0, QDate(2015, 3, 7), u"一"_s}, RowWrite::Save);
    store.saveNote({0, QDate(2015, 3, 8), u"二"_s}, RowWrite::Save);
    panel->reload();
    ui::Grid& grid = panel->grid();
    click(grid, 2, IntakeNotesPanel::MarkCol);
    ASSERT_EQ(count(u"UketukeBiko"_s), 1);
    click(grid, 1, IntakeNotesPanel::TextCol);
    enter(u"一（訂正）"_s);
    EXPECT_TRUE(editorOn(3, IntakeNotesPanel::DateCol));
    editor().dismiss();
    EXPECT_EQ(count(u"UketukeBiko"_s), 1);
    click(grid, 2, IntakeNotesPanel::MarkCol);
    EXPECT_EQ(count(u"UketukeBiko"_s), 2);
}

TEST_F(IntakeNotesPanelTest, NoNoteIsWrittenOnceTheWindowShowsNoLine) {
    ui::Grid& grid = panel->grid();
    click(grid, 1, IntakeNotesPanel::TextCol);
    ASSERT_TRUE(editorOn(1, IntakeNotesPanel::TextCol));
    shown.reset(); // the window was cleared (F1) with the editor open
    enter(u"メモ"_s);
    EXPECT_EQ(count(u"UketukeBiko"_s), 0);
    EXPECT_EQ(grid.rows(), 1); // read again: the header alone
    EXPECT_FALSE(editor().isVisible());

    // A reload with no line leaves nothing to click into.
    panel->reload();
    click(grid, 0, IntakeNotesPanel::TextCol);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(count(u"UketukeBiko"_s), 0);
}

TEST_F(IntakeNotesPanelTest, MarksDeleteAndPutBackUnderAFreshNumberWhenTheirsWasTaken) {
    IntakeNotesStore store(db(), *shown);
    store.saveNote({0, QDate(2015, 3, 7), u"一"_s}, RowWrite::Save);
    store.saveNote({0, QDate(2015, 3, 8), u"二"_s}, RowWrite::Save);
    panel->reload();
    ui::Grid& grid = panel->grid();
    ASSERT_EQ(grid.rows(), 4);
    ASSERT_EQ(grid.textMatrix(2, IntakeNotesPanel::TextCol), u"二"_s);

    click(grid, 2, IntakeNotesPanel::MarkCol);
    EXPECT_EQ(grid.textMatrix(2, IntakeNotesPanel::MarkCol), u"×"_s);
    EXPECT_EQ(count(u"UketukeBiko"_s), 1);
    // A marked note takes no editor.
    click(grid, 2, IntakeNotesPanel::TextCol);
    EXPECT_FALSE(editor().isVisible());

    // Meanwhile another window's note takes number 2.
    store.saveNote({0, {}, u"三"_s}, RowWrite::Save);
    click(grid, 2, IntakeNotesPanel::MarkCol);
    EXPECT_EQ(grid.textMatrix(2, IntakeNotesPanel::MarkCol), QString());
    EXPECT_EQ(grid.textMatrix(2, IntakeNotesPanel::NumberCol), u"3"_s);
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 2"_s).toText(), u"三"_s);
    EXPECT_EQ(value(u"SELECT Biko FROM UketukeBiko WHERE MEda = 3"_s).toText(), u"二"_s);
    EXPECT_EQ(value(u"SELECT Hizuke FROM UketukeBiko WHERE MEda = 3"_s).toDate(),
              QDate(2015, 3, 8));

    // The empty input row toggles its mark and writes nothing.
    click(grid, 3, IntakeNotesPanel::MarkCol);
    click(grid, 3, IntakeNotesPanel::MarkCol);
    EXPECT_EQ(count(u"UketukeBiko"_s), 3);
}

TEST_F(IntakePanelsTest, OnlyExistingRegularFilesThatAreNoProgramsAreOpened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + u"/"_s;
    for (const QString& name : {u"見積書.pdf"_s, u"run.sh"_s, u"app.desktop"_s}) {
        QFile file(base + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QFile::setPermissions(base + u"run.sh"_s, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QDir(dir.path()).mkdir(u"folder"_s);
    const QString pdf = QFileInfo(base + u"見積書.pdf"_s).canonicalFilePath();

    IntakeDocumentsPanel panel(f.app, source());
    showActive(panel);
    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {base + u"missing.pdf"_s, false}, {base + u"folder"_s, false},
        {base + u"run.sh"_s, false},      {base + u"app.desktop"_s, false},
        {base + u"見積書.pdf"_s, true},
    };
    IntakeNotesStore store(db(), *shown);
    for (const auto& c : cases)
        store.saveDocument({0, c.path}, RowWrite::Save);
    panel.reload();
    ui::Grid& grid = panel.grid();
    ASSERT_EQ(grid.rows(), 6);
    for (int row = 1; row < grid.rows(); ++row) {
        SCOPED_TRACE(grid.textMatrix(row, IntakeDocumentsPanel::PathCol).toStdString());
        f.services.clearCalls();
        click(grid, row, IntakeDocumentsPanel::PathCol);
        const auto opened = f.services.callsOf(Kind::OpenLocalFile);
        ASSERT_EQ(opened.size(), cases[row - 1].opens ? 1u : 0u);
        if (!opened.empty()) {
            EXPECT_EQ(opened.front().texts, QStringList{pdf});
        }
    }

    // "参照" cancelled: an empty path, nothing opened, the box emptied.
    panel.pathBox().setText(u"前の値"_s);
    f.services.clearCalls();
    f.services.queueFileName(QString());
    panel.cmdSansyo_Click();
    ASSERT_EQ(f.services.callsOf(Kind::OpenFileName).size(), 1u);
    EXPECT_EQ(f.services.callsOf(Kind::OpenFileName).front().texts.last(),
              u"資料ファイル すべてのファイル (*.*)|*.*"_s);
    EXPECT_TRUE(f.services.callsOf(Kind::OpenLocalFile).empty());
    EXPECT_EQ(panel.pathBox().text(), QString());
    // "参照" picking the PDF opens it and puts its path into the box.
    f.services.queueFileName(base + u"見積書.pdf"_s);
    panel.cmdSansyo_Click();
    EXPECT_EQ(f.services.callsOf(Kind::OpenLocalFile).size(), 1u);
    EXPECT_EQ(panel.pathBox().text(), base + u"見積書.pdf"_s);
}

TEST_F(IntakePanelsTest, AddedDocumentsAreWrittenAtOnceAndNeverWithoutALine) {
    IntakeDocumentsPanel panel(f.app, source());
    showActive(panel);
    ui::Grid& grid = panel.grid();
    panel.pathBox().setText(u"/srv/書類/契約書.pdf"_s);
    panel.cmdSiryoTuika_Click();
    EXPECT_EQ(value(u"SELECT MEda FROM UketukeSiryo WHERE Dno = 40 AND Eda = 1"_s).toLong(), 1);
    EXPECT_EQ(grid.textMatrix(1, IntakeDocumentsPanel::NumberCol), u"1"_s);
    EXPECT_EQ(panel.pathBox().text(), QString());

    // Marked: deleted; unmarked: written back under its number.
    click(grid, 1, IntakeDocumentsPanel::MarkCol);
    EXPECT_EQ(count(u"UketukeSiryo"_s), 0);
    click(grid, 1, IntakeDocumentsPanel::MarkCol);
    EXPECT_EQ(value(u"SELECT Siryo FROM UketukeSiryo WHERE MEda = 1"_s).toText(),
              u"/srv/書類/契約書.pdf"_s);

    shown.reset();
    panel.pathBox().setText(u"/srv/書類/委任状.pdf"_s);
    panel.cmdSiryoTuika_Click();
    EXPECT_EQ(count(u"UketukeSiryo"_s), 1);
    EXPECT_EQ(grid.rows(), 1);
}
