// The commission window's notes and documents pages: fed with the shown
// commission's intake, taking no entry once F1 has cleared the window, and
// the pending line edit applied before the page changes.
#include "JutakuFrmFixture.h"
#include "commission/ui/IntakeDocumentsPanel.h"
#include "commission/ui/LineTabs.h"
#include "platform/ui/GridCellEditor.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;

namespace {

class JutakuIntakeTabsTest : public kadrelo::testing::JutakuFrmTest {
protected:
    void showCommission() {
        addCommission(130, 6, u"2015-03-07"_s);
        open();
        window->init(0);
    }

    LineTabs& tabs() const { return *window->findChild<LineTabs*>(); }
    IntakeNotesPanel& notes() const { return tabs().notes(); }

    void click(ui::Grid& grid, int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, col).center());
    }
    void enterInEditor(const QString& text) {
        notes().editor().setText(text);
        QTest::keyClick(&notes().editor(), Qt::Key_Return);
    }
    std::int64_t notesStored() {
        return db().scalar(u"SELECT COUNT(*) FROM UketukeBiko"_s).toLong();
    }
};

} // namespace

TEST_F(JutakuIntakeTabsTest, NotesGoUnderTheShownIntakeAndNowhereAfterF1) {
    showCommission();
    tabs().setCurrentIndex(LineTabs::NotesPage);
    EXPECT_FALSE(box(FeeBox).isVisible()); // the line fields give way to the page
    ui::Grid& grid = notes().grid();
    ASSERT_EQ(grid.rows(), 2);
    click(grid, 1, IntakeNotesPanel::DateCol);
    enterInEditor(QString()); // the line's date boxes: 2015, 3, 7
    EXPECT_EQ(grid.textMatrix(1, IntakeNotesPanel::DateCol), u"2015/3/7"_s);
    enterInEditor(u"初回相談"_s);
    EXPECT_EQ(db().scalar(u"SELECT Dno || '/' || Eda || '/' || MEda || '/' || TorCode "
                          u"FROM UketukeBiko"_s)
                  .toText(),
              u"130/1/1/6"_s);

    // F1 clears the window with the editor open on the next row: the line
    // page comes back, the notes go, what was typed goes nowhere, and the
    // pages take no further entry.
    window->screen().clearButton->click();
    EXPECT_EQ(tabs().currentIndex(), LineTabs::LinePage);
    EXPECT_TRUE(box(FeeBox).isVisible());
    EXPECT_EQ(grid.rows(), 1);
    tabs().setCurrentIndex(LineTabs::NotesPage);
    click(grid, 1, IntakeNotesPanel::TextCol);
    EXPECT_FALSE(notes().editor().isVisible());
    tabs().documents().pathBox().setText(u"/srv/書類/委任状.pdf"_s);
    tabs().documents().cmdSiryoTuika_Click();
    EXPECT_EQ(notesStored(), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UketukeSiryo"_s).toLong(), 0);
}

TEST_F(JutakuIntakeTabsTest, APendingLineEditIsAppliedBeforeThePageChanges) {
    showCommission();
    type(FeeBox, u"12345"_s);
    ASSERT_TRUE(window->hasPendingEdit());
    tabs().setCurrentIndex(LineTabs::DocumentsPage);
    EXPECT_FALSE(window->hasPendingEdit());
    EXPECT_EQ(stored(u"Hosyuu"_s, 130).toCurrency(), kadrelo::testing::yen(12345));
    // Showing a commission brings the line page back.
    window->init(0);
    EXPECT_EQ(tabs().currentIndex(), LineTabs::LinePage);
}
