// The condition lines of the list prints and exports, from the boxes'
// texts as typed: the range text, the search's segments and the date
// lists' segments with their own blanks.
#include "lists/core/ListConditionTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::lists;

namespace {

// Checks the condition texts from the single range up to whole segments, comparing exact strings
// because the blanks are part of the result. A side that is not a date is dropped, and a range
// with no side left gives an empty text, which in turn suppresses its label. searchSegments and
// dateListSegments build on the same typed sides but place their blanks differently.
TEST(ListConditionTextsTest, ARangeShowsItsDateSidesAsTyped) {
    struct Case {
        QString start;
        QString end;
        QString text;
    };
    // February 30 is dropped like an unfilled box, while 2015/04/30 keeps its leading zero because
    // the typed text is shown, not a reformatted date.
    const std::vector<Case> cases{
        {u"2015/4/1"_s, u"2015/4/30"_s, u"2015/4/1～2015/4/30"_s},
        {u"2015/4/1"_s, u"//"_s, u"2015/4/1～"_s},
        {u"//"_s, u"2015/4/30"_s, u"～2015/4/30"_s},
        {u"2015/2/30"_s, u"//"_s, QString()},
        {u"2015/2/30"_s, u"2015/04/30"_s, u"～2015/04/30"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rangeText(c.start, c.end), c.text) << c.start.toStdString();
    EXPECT_EQ(labelledRangeText(u"受託日: "_s, u"～2015/4/30"_s), u"受託日: ～2015/4/30"_s);
    EXPECT_EQ(labelledRangeText(u"受託日: "_s, QString()), QString());
    // The blank after the category stays even when both names are empty.
    EXPECT_EQ(categoryText(QString(), QString()), u" "_s);
    EXPECT_EQ(categoryText(u"建設業"_s, QString()), u"建設業 "_s);
}

TEST(ListConditionTextsTest, SegmentsFollowTheRangesInOrderWithTheirOwnBlanks) {
    const auto range = [](const QString& label, const QString& start, const QString& end) {
        return LabelledRange{label, start, end};
    };
    const std::vector<LabelledRange> search{
        range(u" 受付日: "_s, u"//"_s, u"//"_s),
        range(u" 受託日: "_s, u"2015/4/1"_s, u"//"_s),
        range(u" 認可日: "_s, u"2015/2/30"_s, u"2015/5/31"_s),
    };
    // The first range vanishes with its label. The double blank in the middle is the one closing
    // 受託日 plus the one that opens the next label.
    EXPECT_EQ(searchSegments(search), u" 受託日: 2015/4/1～  認可日: ～2015/5/31 "_s);
    EXPECT_EQ(searchSegments({range(u" 受付日: "_s, u"2015/4/1"_s, u"2015/4/30"_s)}),
              u" 受付日: 2015/4/1～2015/4/30 "_s);
    // Neither side is a date, so not even the closing blank is left.
    EXPECT_EQ(searchSegments({range(u" 受付日: "_s, u"//"_s, u"x"_s)}), QString());

    // With a start alone, the date list closes with two blanks where the search uses one.
    EXPECT_EQ(dateListSegments({range(u" 受託日: "_s, u"2015/4/1"_s, u"//"_s)}),
              u" 受託日: 2015/4/1～  "_s);
    // With an end alone, the date list puts a blank on each side of the ～, so two stand after the
    // colon counting the label's own.
    EXPECT_EQ(dateListSegments({range(u" 受付日: "_s, u"//"_s, u"2015/4/30"_s)}),
              u" 受付日:  ～ 2015/4/30 "_s);
    // The empty middle range leaves no gap, and a range with both sides has no blanks around its
    // ～.
    EXPECT_EQ(dateListSegments({range(u" 受付日: "_s, u"//"_s, u"2015/4/30"_s),
                                range(u" 受託日: "_s, u"//"_s, u"//"_s),
                                range(u" 認可日: "_s, u"2015/4/1"_s, u"2015/6/30"_s)}),
              u" 受付日:  ～ 2015/4/30  認可日: 2015/4/1～2015/6/30 "_s);
}

} // namespace
