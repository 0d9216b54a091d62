// The reading of an input-method composition, from synthetic input-method
// events as an input method sends them: kana typed, converted, committed.
#include "platform/ui/ImeReadingTracker.h"

#include "support/WidgetTestApp.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using kadrelo::ui::ImeReading;
using kadrelo::ui::ImeReadingTracker;

namespace {

// One input-method event: the pre-edit text shown after it and the text it
// commits.
struct Step {
    QString preedit;
    QString commit;
};

// The commit string stays empty, so the event changes only the composition and leaves the
// committed text alone.
Step preedit(const QString& text) {
    return {text, {}};
}

// The arguments come in the opposite order to the fields of Step: commit(山田, たろう) becomes {たろう,
// 山田}, with たろう still being composed after the event.
Step commit(const QString& text, const QString& rest = {}) {
    return {rest, text};
}

// The receiver decides where the event goes, so the same steps can feed a bare tracker or a real
// box. The event lives on this stack frame and must be dealt with before receive returns.
template <typename Receiver>
void send(const Step& step, Receiver receive) {
    QInputMethodEvent event(step.preedit, {});
    event.setCommitString(step.commit);
    receive(event);
}

struct Row {
    const char* what;
    std::vector<Step> steps;
    QString reading;
};

TEST(ImeReadingTrackerTest, ReadingOfTheLastComposition) {
    kadrelo::testing::widgetTestApp();
    const Row rows[] = {
        {"kana converted to kanji",
         {preedit(u"や"_s), preedit(u"やま"_s), preedit(u"やまだ"_s), preedit(u"山田"_s),
          commit(u"山田"_s)},
         u"ﾔﾏﾀﾞ"_s},
        {"kana committed as typed", {preedit(u"たろう"_s), commit(u"たろう"_s)}, u"ﾀﾛｳ"_s},
        {"converted to katakana first",
         {preedit(u"すずき"_s), preedit(u"スズキ"_s), commit(u"スズキ"_s)},
         u"ｽｽﾞｷ"_s},
        {"converted to Latin letters: the kana stay the reading",
         {preedit(u"あべ"_s), preedit(u"ａｂｅ"_s), commit(u"ａｂｅ"_s)},
         u"ｱﾍﾞ"_s},
        {"blanks are dropped",
         {preedit(u"やまだ　たろう"_s), preedit(u"山田　太郎"_s), commit(u"山田　太郎"_s)},
         u"ﾔﾏﾀﾞﾀﾛｳ"_s},
        {"a commit with no kana seen has no reading",
         {preedit(u"やま"_s), preedit(QString()), commit(u"ABC"_s)},
         u""_s},
        {"the last of two compositions",
         {preedit(u"やまだ"_s), commit(u"山田"_s), preedit(u"たろう"_s), preedit(u"太郎"_s),
          commit(u"太郎"_s)},
         u"ﾀﾛｳ"_s},
        {"part committed, the rest still composing",
         {preedit(u"やまだたろう"_s), preedit(u"山田太郎"_s), commit(u"山田"_s, u"たろう"_s)},
         u"ﾔﾏﾀﾞ"_s},
        {"no composition yet", {}, u""_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets its own tracker, so no reading can leak from one row into the next.
        ImeReadingTracker tracker;
        for (const Step& step : row.steps)
            send(step, [&](QInputMethodEvent& event) { tracker.observe(event); });
        // Checked only after the last step. In the partly committed row, the kana seen first are
        // やまだたろう and たろう is left composing, so the reading must be ﾔﾏﾀﾞ alone.
        EXPECT_EQ(tracker.reading(), row.reading);
    }
}

TEST(ImeReadingTrackerTest, ReadyWhenTheBoxReportsItsText) {
    kadrelo::testing::widgetTestApp();
    QLineEdit box;
    EXPECT_EQ(ImeReading(box), u""_s);
    ImeReadingTracker::attach(box);
    // Attaching a second time must hand back the tracker the box already has.
    EXPECT_EQ(&ImeReadingTracker::attach(box), ImeReadingTracker::of(box));

    // Filled from inside textChanged, the moment at which a form would ask for the reading. A
    // tracker that learned of the commit only after the box had changed its text would leave an
    // old or empty reading here.
    QStringList readingsAtChange;
    QObject::connect(&box, &QLineEdit::textChanged, [&] { readingsAtChange << ImeReading(box); });
    for (const Step& step : {preedit(u"さとう"_s), preedit(u"佐藤"_s), commit(u"佐藤"_s)})
        send(step, [&](QInputMethodEvent& event) { QApplication::sendEvent(&box, &event); });

    EXPECT_EQ(box.text(), u"佐藤"_s);
    ASSERT_FALSE(readingsAtChange.isEmpty());
    EXPECT_EQ(readingsAtChange.last(), u"ｻﾄｳ"_s);
    EXPECT_EQ(ImeReading(box), u"ｻﾄｳ"_s);
}

} // namespace
