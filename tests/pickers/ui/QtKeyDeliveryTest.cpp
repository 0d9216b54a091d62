// The program's delivery of the pad's keystrokes: the kana they spell
// reach the box as committed input, the keys without text as key presses.
#include "pickers/ui/QtKeyDelivery.h"
#include "pickers/core/KeyStrokes.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::pickers;

namespace {

KeyStrokes keys(std::initializer_list<int> codes) {
    KeyStrokes strokes;
    for (const int code : codes)
        append(strokes, keyStroke(code));
    return strokes;
}

TEST(QtKeyDeliveryTest, PutsTheKanaIntoTheFocusedLineEdit) {
    kadrelo::testing::widgetTestApp();
    QLineEdit box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    QSignalSpy entered(&box, &QLineEdit::returnPressed);
    QtKeyDelivery delivery;

    delivery.deliver(box, keys({'K', 'A'}), KanaInput::Romaji);
    EXPECT_EQ(box.text(), u"か"_s);
    delivery.deliver(box, keys({'T'}), KanaInput::KanaKeys);
    EXPECT_EQ(box.text(), u"かか"_s);
    // The voiced mark's strokes: BS, then the voiced kana.
    delivery.deliver(box, keys({vk::Back, 'G', 'A'}), KanaInput::Romaji);
    EXPECT_EQ(box.text(), u"かが"_s);
    delivery.deliver(box, keyChord(vk::Shift, '0'), KanaInput::KanaKeys);
    EXPECT_EQ(box.text(), u"かがを"_s);
    // 変換 has no input method to convert with: nothing changes.
    delivery.deliver(box, keys({vk::Convert}), KanaInput::Romaji);
    EXPECT_EQ(box.text(), u"かがを"_s);
    delivery.deliver(box, keys({vk::Left, vk::Delete, vk::Space}), KanaInput::Romaji);
    EXPECT_EQ(box.text(), u"かが "_s);
    EXPECT_EQ(entered.count(), 0);
    delivery.deliver(box, keys({vk::Return}), KanaInput::KanaKeys);
    EXPECT_EQ(entered.count(), 1);
}

} // namespace
