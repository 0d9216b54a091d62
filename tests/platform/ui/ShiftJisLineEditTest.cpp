// The entry box's limit in Shift-JIS bytes: nothing is cut while typing,
// the cut comes when the box is left, and never splits a character.
#include "platform/ui/ShiftJisLineEdit.h"

#include "support/WidgetTestApp.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using kadrelo::ui::CutMaxLen;
using kadrelo::ui::ShiftJisLineEdit;

namespace {

// Sends one key press for each UTF-16 unit, with the character carried as the event's text.
// Characters outside the basic plane would arrive as two halves, so the texts must not contain
// them.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

TEST(ShiftJisLineEditTest, CutsToTheLimit) {
    kadrelo::testing::widgetTestApp();
    struct Row {
        QString text;
        int maxBytes;
        QString cut;
    };
    // Full-width characters take two bytes, half-width kana and ASCII one. With a limit of 5, あい
    // uses 4 bytes and う would make 6, so it is dropped whole. Thirty 全 are 60 bytes, of which 25
    // characters fit into 50. A limit of 0 means no limit.
    const Row rows[] = {
        {u"あいう"_s, 4, u"あい"_s},   {u"あいう"_s, 5, u"あい"_s},
        {u"ｱｲｳｴ"_s, 3, u"ｱｲｳ"_s},      {u"abc"_s, 10, u"abc"_s},
        {u"あいう"_s, 0, u"あいう"_s}, {QString(30, u'全'), 50, QString(25, u'全')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " / " + std::to_string(row.maxBytes));
        ShiftJisLineEdit box;
        box.setMaxBytes(row.maxBytes);
        box.setText(row.text);
        CutMaxLen(box);
        EXPECT_EQ(box.text(), row.cut);
    }
    // A box without a byte limit is left alone.
    QLineEdit plain(u"あいう"_s);
    CutMaxLen(plain);
    EXPECT_EQ(plain.text(), u"あいう"_s);
}

TEST(ShiftJisLineEditTest, CutOnLeavingNotWhileTyping) {
    kadrelo::testing::widgetTestApp();
    QWidget window;
    auto* box = new ShiftJisLineEdit(&window);
    auto* other = new QLineEdit(&window);
    box->setMaxBytes(4);
    window.show();
    QApplication::setActiveWindow(&window);
    // Without an active window the boxes would not gain and lose the focus, and the cut depends on
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    // Three full-width characters are 6 bytes, two over the limit, yet all of them must remain.
    typeText(box, u"全角字"_s);
    EXPECT_EQ(box->text(), u"全角字"_s);

    other->setFocus();
    EXPECT_EQ(box->text(), u"全角"_s);
}

} // namespace
