// The reading capture's states: readings gathered while it is on, a kana
// fixed or brought by a client turning it off, and the ways back on.
#include "masters/core/KanaCapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::masters::KanaCapture;

TEST(KanaCaptureTest, GathersEachNewReadingWhileOn) {
    KanaCapture capture;
    EXPECT_TRUE(capture.isOn());
    EXPECT_EQ(capture.nameChanged(QString()), std::nullopt);
    EXPECT_EQ(capture.nameChanged(u"ﾔﾏﾀﾞ"_s), u"ﾔﾏﾀﾞ"_s);
    // Typing on after a composition repeats its reading: not added twice.
    EXPECT_EQ(capture.nameChanged(u"ﾔﾏﾀﾞ"_s), u"ﾔﾏﾀﾞ"_s);
    EXPECT_EQ(capture.nameChanged(u"ﾀﾛｳ"_s), u"ﾔﾏﾀﾞﾀﾛｳ"_s);
}

TEST(KanaCaptureTest, FixedOrStoredKanaTurnsItOff) {
    KanaCapture capture;
    capture.nameChanged(u"ﾔﾏﾀﾞ"_s);
    capture.settle(u"ﾔﾏﾀﾞ ﾀﾛｳ"_s);
    EXPECT_FALSE(capture.isOn());
    EXPECT_EQ(capture.nameChanged(u"ｽｽﾞｷ"_s), std::nullopt);

    // Settling on an empty kana (a clear, a client without reading) starts
    // afresh.
    capture.settle(QString());
    EXPECT_TRUE(capture.isOn());
    EXPECT_EQ(capture.nameChanged(u"ｽｽﾞｷ"_s), u"ｽｽﾞｷ"_s);
}

TEST(KanaCaptureTest, ReopenKeepsWhatWasGathered) {
    KanaCapture capture;
    capture.nameChanged(u"ﾔﾏ"_s);
    capture.settle(u"ﾔﾏ"_s);
    EXPECT_FALSE(capture.isOn());
    capture.reopen();
    EXPECT_TRUE(capture.isOn());
    EXPECT_EQ(capture.nameChanged(u"ﾀﾞ"_s), u"ﾀﾞ"_s);
    capture.settle(u"x"_s);
    capture.reopen();
    EXPECT_EQ(capture.nameChanged(u"ｲ"_s), u"ｲ"_s);
}
