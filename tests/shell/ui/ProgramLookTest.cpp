// The look the program installs before its first window: Kadrelo's own icon
// on the main window and the work windows, Qt's standard texts in Japanese,
// and password boxes that echo "*".
#include "ShellFixture.h"

#include "shell/ui/ProgramLook.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace kadrelo::shell::testing {
namespace {

// QIcon has no equality operator, so both icons are drawn at 32 pixels and their images compared.
// The null check comes first because two null icons would otherwise count as equal.
bool sameIcon(const QIcon& icon, const QIcon& expected) {
    return !icon.isNull() && icon.pixmap(32).toImage() == expected.pixmap(32).toImage();
}

class ProgramLookTest : public ShellFixture {
protected:
    ProgramLookTest() {
        // The fixture is built anew for each test but the look belongs to the application, so the
        // static installs it once and keeps the result for later tests.
        static const bool installed = installProgramLook(kadrelo::testing::widgetTestApp());
        translated = installed;
    }

    bool translated = false;
};

TEST_F(ProgramLookTest, StandardButtonsSpeakJapanese) {
    ASSERT_TRUE(translated) << "Qt's Japanese translations (qt6-translations-l10n)";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Help);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"キャンセル"_s);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Help)->text(), u"ヘルプ"_s);
}

TEST_F(ProgramLookTest, PasswordBoxesEchoStars) {
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    // Six letters must give six stars.
    box.setText(u"himitu"_s);
    EXPECT_EQ(box.displayText(), u"******"_s);
}

TEST_F(ProgramLookTest, MainWindowAndWorkWindowsCarryTheProgramIcon) {
    const QIcon expected = programIcon();
    ASSERT_FALSE(expected.availableSizes().isEmpty()) << "the icon is built into the program";
    openMainWindow();
    EXPECT_TRUE(sameIcon(main->windowIcon(), expected));
    for (const QString& command : {u"Carte"_s, u"Naiyo"_s}) {
        choose(command);
        // The icon is checked on the MDI frame, which carries the title bar, and not on the widget
        // inside it.
        QMdiSubWindow* frame = main->mdiArea().activeSubWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(sameIcon(frame->windowIcon(), expected)) << command.toStdString();
        // Closed before the next round, so the active frame is that of the next command.
        closeWindow(frame->widget());
    }
}

} // namespace
} // namespace kadrelo::shell::testing
