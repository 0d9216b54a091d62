// The stand-alone kana keyboard: loaded it shows itself and counts as no
// open work window; a click types into the box that has the focus in the
// work window, by that box's input-method mode, and leaves the focus there.
#include "pickers/ui/SoftKeyboad_frm.h"

#include "KanaPadKeys.h"

#include "pickers/core/KanaKeys.h"
#include "pickers/ui/KanaKeyPad.h"
#include "pickers/ui/RecordingKeyDelivery.h"
#include "platform/ui/ImeModeMark.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::keyOf;
using kadrelo::testing::pressed;
using pickers::KeyStrokes;

namespace {

// A work window with a box of each input-method mode.
struct WorkWindow : QWidget {
    WorkWindow() {
        ui::setImeMode(name, ui::ImeMode::Hiragana);
        ui::setImeMode(reading, ui::ImeMode::HalfKatakana);
        ui::setImeMode(code, ui::ImeMode::Off);
        combo.setEditable(true);
        auto* layout = new QVBoxLayout(this);
        // The layout makes the controls children of this window, but as members they are destroyed
        // before the QWidget base, which therefore has none of them left to delete.
        for (QWidget* control :
             std::initializer_list<QWidget*>{&name, &reading, &code, &combo, &button})
            layout->addWidget(control);
    }

    QLineEdit name;
    QLineEdit reading;
    QLineEdit code;
    QComboBox combo;
    QPushButton button{u"OK"_s};
};

class SoftKeyboadFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        work.show();
        QApplication::setActiveWindow(&work);
        // Focus needs an active window. If the window does not become active, the test stops here
        // and not later at a click that found no box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&work));
        work.name.setFocus();
        keyboard = &loadSoftKeyboard(fixture.app);
    }

    // The reference is taken before the move empties the local pointer. The recorder then belongs
    // to the keyboard, and the reference is good only while it is kept there.
    pickers::RecordingKeyDelivery& recordKeys() {
        auto recording = std::make_unique<pickers::RecordingKeyDelivery>();
        pickers::RecordingKeyDelivery& recorded = *recording;
        keyboard->setKeyDelivery(std::move(recording));
        return recorded;
    }

    // Finds the key's index by its caption and sends that widget a real mouse click, so the click
    // also goes through Qt's focus handling.
    void clickKey(const QString& caption) {
        QTest::mouseClick(&keyboard->Frame1().key(keyOf(caption)), Qt::LeftButton);
    }

    fixtures::AppOnFolder fixture;
    WorkWindow work;
    SoftKeyboad_frm* keyboard = nullptr;
};

TEST_F(SoftKeyboadFrmTest, LoadingShowsItAsNoWorkWindow) {
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->windowTitle(), u"50音キーボード"_s);
    EXPECT_TRUE(keyboard->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(&loadSoftKeyboard(fixture.app), keyboard);
    EXPECT_FALSE(fixture.windows.anyWorkWindowOpen());

    // Its keys follow its size.
    const int keyWidth = keyboard->Frame1().key(0).width();
    keyboard->resize(keyboard->width() * 2, keyboard->height() * 2);
    EXPECT_NEAR(keyboard->Frame1().key(0).width(), 2 * keyWidth, 2);

    keyboard->close();
    // Deferred deletions wait for an event loop and none runs here, so they are carried out by
    // hand before the lookup. The keyboard pointer must not be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fixture.windows.sharedInstance(SoftKeyboad_frm::windowClassName()), nullptr);
}

TEST_F(SoftKeyboadFrmTest, KeystrokesForABoxOfJapaneseText) {
    pickers::RecordingKeyDelivery& recorded = recordKeys();
    bool kanaLock = false;
    keyboard->setKanaLockReading([&kanaLock] { return kanaLock; });
    clickKey(u"か"_s);
    clickKey(u"な"_s);
    clickKey(u"゛"_s);
    ASSERT_EQ(recorded.batches().size(), 3u);
    EXPECT_EQ(recorded.batches()[0].box, &work.name);
    EXPECT_EQ(recorded.batches()[0].strokes, pressed({'K', 'A'}));
    // The third batch is backspace, G, A: the mark voices か, although な was clicked in between.
    EXPECT_EQ(recorded.batches()[2].strokes, pressed({8, 'G', 'A'}));
    EXPECT_EQ(work.focusWidget(), &work.name);
    EXPECT_TRUE(work.isActiveWindow());

    kanaLock = true;
    clickKey(u"を"_s);
    // With the kana lock on, を is Shift with 0, and both go down before either comes up.
    EXPECT_EQ(recorded.batches().back().strokes,
              (KeyStrokes{{16, false}, {'0', false}, {16, true}, {'0', true}}));
    EXPECT_TRUE(keyboard->Frame1().kanaOption().isChecked());
    clickKey(u"゛"_s);
    // か is still the kana that gets voiced. Kana input takes T for か and a further key for the
    // mark, where romaji spelt が as G, A.
    EXPECT_EQ(recorded.batches().back().strokes, pressed({8, 'T', 192}));
}

TEST_F(SoftKeyboadFrmTest, TextForReadingBoxesAndDigitsForOthers) {
    pickers::RecordingKeyDelivery& recorded = recordKeys();
    work.reading.setFocus();
    work.reading.setText(u"ﾔﾏ"_s);
    // The caret is put between the two characters to show that clicked text goes to the end
    // regardless: ﾔﾏ becomes ﾔﾏｶ, not ﾔｶﾏ.
    work.reading.setCursorPosition(1);
    for (const QString& key : {u"か"_s, u"゛"_s, u"ゃ"_s, u"ゅ"_s, u"ー"_s, u"変換"_s, u"ｽﾍﾟｰｽ"_s})
        clickKey(key);
    // Half-width kana keep the voiced mark as a character of its own, so ゛ appends ﾞ after ｶ with
    // no backspace. ー and 変換 add nothing here.
    EXPECT_EQ(work.reading.text(), u"ﾔﾏｶﾞﾔｭ "_s); // the keyboard's ゃ is full-size, ゅ small
    EXPECT_EQ(work.reading.cursorPosition(), work.reading.text().size());

    work.code.setFocus();
    for (const QString& key : {u"1"_s, u"か"_s, u"ｽﾍﾟｰｽ"_s, u"0"_s, u"゛"_s})
        clickKey(key);
    // With the input method off, か and ゛ are dropped, while the digits and the space go in.
    EXPECT_EQ(work.code.text(), u"1 0"_s);
    EXPECT_TRUE(recorded.batches().empty());
    clickKey(u"Enter"_s);
    ASSERT_EQ(recorded.batches().size(), 1u);
    EXPECT_EQ(recorded.batches()[0].box, &work.code);
    EXPECT_EQ(recorded.batches()[0].strokes, pressed({13}));

    work.combo.setFocus();
    clickKey(u"7"_s);
    EXPECT_EQ(work.combo.currentText(), u"7"_s);

    // With a button focused a click finds no box and does nothing.
    work.button.setFocus();
    EXPECT_EQ(keyboard->target(), nullptr);
    clickKey(u"2"_s);
    EXPECT_EQ(work.code.text(), u"1 0"_s);
    EXPECT_EQ(work.combo.currentText(), u"7"_s);
}

// Runs without the recorder, so the strokes reach the box. Its text goes か, が, がは, がぱ, and BS then
// takes off ぱ as one character.
TEST_F(SoftKeyboadFrmTest, TheProgramsDeliveryTypesTheKana) {
    clickKey(u"か"_s);
    clickKey(u"゛"_s);
    clickKey(u"は"_s);
    clickKey(u"゜"_s);
    EXPECT_EQ(work.name.text(), u"がぱ"_s);
    clickKey(u"BS"_s);
    EXPECT_EQ(work.name.text(), u"が"_s);
}

} // namespace
