// The print-script interpreter on a recording target: how a line splits
// into key and argument, what each key draws, the state carried from one
// run to the next, and the lines that end a run (named in the error, the
// page dropped, nothing printed).
#include "output/core/PB.h"
#include "output/core/PrintDate.h"
#include "output/core/PrintScriptError.h"
#include "output/core/PrintScriptLine.h"
#include "output/core/RecordingTarget.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::output;

namespace {

class PrintScriptTest : public ::testing::Test {
protected:
    PrintScriptTest() {
        // With gWareki at 1 the date keys write era years, and the fixed clock makes today
        // 2024-04-01, so <DATE>1 comes out as 令和6年4月1日 月曜 on whatever day the tests run.
        session.gWareki = 1;
        session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
    }

    // The calls one run of the lines makes on a fresh target.
    QStringList run(const QStringList& lines) {
        RecordingTarget target;
        // PbInit empties the script but not everything: pb outlives this call, so the area and
        // line height of an earlier run in the same test are still in force. A test that needs a
        // clean start builds its own PB.
        pb.PbInit();
        for (const QString& line : lines)
            pb.PbAddLine(line);
        pb.PbPrint(target);
        // Checked for each run made here, so a script without lines must end its page too.
        EXPECT_EQ(target.pagesEnded(), 1);
        return target.calls();
    }

    // A file that exists, for the picture keys.
    QString file(const QString& name) {
        // The file stays empty. It exists so that the path is found; a test that needs picture
        // dimensions registers them on the target with addPicture.
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return path;
    }

    Session session;
    // Built from session, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    PB pb{session};
    QTemporaryDir folder;
};

TEST(PrintScriptLineTest, KeyIsBetweenFirstCharacterAndFirstCloseBracket) {
    struct Case {
        QString line;
        // No key and an empty key are different results: "no key" has no close bracket and gives
        // nullopt, while "<>text" gives a key that is present but empty.
        std::optional<QString> key;
        QString argument;
    };
    // The first character is dropped whatever it is, so "[SIZE>10" still has the key SIZE. The
    // first close bracket ends the key, so the later one in "1,2,a>b" stays in the argument.
    const Case cases[] = {
        {u"<FONT>ＭＳ Ｐ明朝"_s, u"FONT"_s, u"ＭＳ Ｐ明朝"_s},
        {u"<FREE>1,2,a>b"_s, u"FREE"_s, u"1,2,a>b"_s},
        {u"[SIZE>10"_s, u"SIZE"_s, u"10"_s},
        {u"<>text"_s, QString(), u"text"_s},
        {u"no key"_s, std::nullopt, u"no key"_s},
        {QString(), std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        const ScriptLine parsed = parseScriptLine(c.line);
        EXPECT_EQ(parsed.key, c.key) << c.line.toStdString();
        EXPECT_EQ(parsed.argument, c.argument) << c.line.toStdString();
    }
    // The last of the three parts takes the rest of the line, commas included, which lets a text
    // placed by <FREE> contain commas.
    EXPECT_EQ(splitArguments(u"1,2,a,b"_s, 3), (QStringList{u"1"_s, u"2"_s, u"a,b"_s}));
}

TEST(PrintScriptLineTest, NumbersAndFlagsAreReadAsTheScriptReadsThem) {
    // Halves round to the even neighbour, so 10.5 gives 10 and 11.5 gives 12. Characters around
    // the number are skipped, and a text without digits is 0.
    EXPECT_EQ(scriptInt16(u"10.5"), 10);
    EXPECT_EQ(scriptInt16(u"11.5"), 12);
    EXPECT_EQ(scriptInt16(u"x-12y"), -12);
    EXPECT_EQ(scriptInt16(u""), 0);
    EXPECT_EQ(scriptInt32(u"40000"), 40000);
    EXPECT_TRUE(scriptFlag(u" true "));
    EXPECT_TRUE(scriptFlag(u"-1"));
    EXPECT_FALSE(scriptFlag(u"False"));
    EXPECT_FALSE(scriptFlag(u"0"));
    // Flags are stricter than numbers: an empty text or a number with a letter after it is refused
    // with error 13, where scriptInt16 would read them as 0 and 1.
    for (const QString& refused : {u"yes"_s, QString(), u"1a"_s}) {
        try {
            scriptFlag(refused);
            ADD_FAILURE() << refused.toStdString();
        } catch (const PrintScriptError& error) {
            EXPECT_EQ(error.number(), 13);
        }
    }
}

TEST(PrintDateTest, EraYearsCountInTheDatesOwnEra) {
    struct Case {
        QDate date;
        int format;
        std::int16_t gWareki;
        QString text;
    };
    // The dates stand on both sides of an era change: 2019-04-30 is still 平成31年 and the next day
    // is 令和1年. With gWareki 0 the western year is written, format 3 has no year at all, and format
    // 4 gives an empty text.
    const Case cases[] = {
        {QDate(2015, 12, 14), 1, 1, u"平成27年12月14日 月曜"_s},
        {QDate(2019, 4, 30), 1, 1, u"平成31年4月30日 火曜"_s},
        {QDate(2019, 5, 1), 1, 1, u"令和1年5月1日 水曜"_s},
        {QDate(2024, 4, 1), 2, 1, u"6.4.1"_s},
        {QDate(1989, 1, 7), 2, 1, u"64.1.7"_s},
        {QDate(2024, 4, 1), 1, 0, u"2024年4月1日 月曜"_s},
        {QDate(2024, 4, 1), 2, 0, u"2024.4.1"_s},
        {QDate(2024, 12, 31), 3, 1, u"12.31"_s},
        {QDate(2024, 4, 1), 4, 1, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PbDateText(c.date, c.format, c.gWareki), c.text) << c.text.toStdString();
}

TEST_F(PrintScriptTest, KeysDrawWhereTheScriptSays) {
    const QString picture100 = file(u"small.png"_s);
    const QString picture200 = file(u"wide.png"_s);
    struct Case {
        QStringList lines;
        QStringList calls;
    };
    // A recorded text reads as size, x,y and the text. At size 10 the target measures each
    // character as 200 wide and 200 high, so "cd" after "ab" starts at 400. On the 11000 wide area
    // "ab" is centred at (11000 - 400) / 2 = 5300 and right-aligned at 11000 - 400 = 10600.
    // <FOOTER>2 counts up from the bottom in steps of 285, 16000 - 570 = 15430; <ZOUBUN>300
    // changes the step, so 1.5 gives 16000 - 450 = 15550.
    const std::vector<Case> cases = {
        {{u"<FREE>100,200,a,b"_s}, {u"text 10 100,200 a,b"_s}},
        {{u"<XOFFSET>50"_s, u"<YOFFSET>60"_s, u"<FREE>100,200,a"_s}, {u"text 10 150,260 a"_s}},
        {{u"<SIZE>10.5"_s, u"a"_s, u"<SIZE>11.5"_s, u"b"_s},
         {u"text 10 0,0 a"_s, u"text 12 200,0 b"_s}},
        // Left-aligned texts run on; CL steps by the tallest text, then 285.
        {{u"ab"_s, u"cd"_s, u"<CL>"_s, u"e"_s, u"<CL>"_s, u"<CL>"_s, u"f"_s},
         {u"text 10 0,0 ab"_s, u"text 10 400,0 cd"_s, u"text 10 0,200 e"_s, u"text 10 0,685 f"_s}},
        {{u"<AREA>11000,16000"_s, u"<FOOTER>2"_s, u"x"_s}, {u"text 10 0,15430 x"_s}},
        {{u"<AREA>11000,16000"_s, u"<ZOUBUN>300"_s, u"<FOOTER>1.5"_s, u"x"_s},
         {u"text 10 0,15550 x"_s}},
        // Centred and right-aligned texts follow the area, whatever the x.
        {{u"<CENTER>"_s, u"<FREE>9999,0,ab"_s, u"<RIGHT>"_s, u"ab"_s},
         {u"text 10 5300,0 ab"_s, u"text 10 10600,0 ab"_s}},
        {{u"<YOFFSET>10"_s, u"<AREA>5000,0"_s, u"<LINE>"_s, u"x"_s},
         {u"line 0,10 5000,10"_s, u"text 10 0,110 x"_s}},
        {{u"<DATE>1"_s, u"<CL>"_s, u"<DATE>2"_s, u"<DATE>3"_s, u"<DATE>4"_s, u"<DATE>"_s},
         {u"text 10 0,0 令和6年4月1日 月曜"_s, u"text 10 0,200 6.4.1"_s, u"text 10 1000,200 4.1"_s,
          u"text 10 1600,200 "_s, u"text 10 1600,200 "_s}},
        {{u"<PAGE>"_s, u"<FREETOP>0,300,top"_s},
         {u"text 10 0,0 ページ 1"_s, u"text 10 0,300 top"_s}},
        // Unknown keys (case matters) and lines without a key place their text.
        {{u"<free>1,2,x"_s, u""_s, u"<BKGRD>"_s, u"<DTPOS>"_s, u"<DTCNT>5"_s},
         {u"text 10 0,0 1,2,x"_s, u"text 10 1000,0 "_s}},
        {{u"<PAINT>True,False,1000,0,"_s + picture100},
         {u"picture "_s + picture100 + u" 1930,0 1500x750"_s}},
        {{u"<PAINT>True,True,1000,0, "_s + picture200 + u" "_s},
         {u"picture "_s + picture200 + u" 1000,750 3000x750"_s}},
        // A missing file draws nothing but leaves the position where it says.
        {{u"<PAINT>True,False,1000,20,"_s + folder.filePath(u"none.png"_s), u"x"_s},
         {u"text 10 1000,20 x"_s}},
        {{u"<PAINTLG>0,0,10,20,300,400,"_s + picture100},
         {u"picture "_s + picture100 + u" 10,20 300x400"_s}},
        {{u"<PSIZE>9,2"_s}, {u"paper 9 2"_s}},
    };
    for (const Case& c : cases) {
        // A fresh interpreter, so nothing of one case carries into the next.
        PB script(session);
        RecordingTarget target;
        // The sizes given here appear 15 times as large in the calls: 100 by 50 is drawn as
        // 1500x750 and 200 by 50 as 3000x750.
        target.addPicture(picture100, {100, 50});
        target.addPicture(picture200, {200, 50});
        script.PbInit();
        for (const QString& line : c.lines)
            script.PbAddLine(line);
        script.PbPrint(target);
        EXPECT_EQ(target.calls(), c.calls) << c.lines.join(u" | "_s).toStdString();
    }
}

TEST_F(PrintScriptTest, AreaAndLineHeightCarryIntoTheNextRun) {
    run({u"<CENTER>"_s, u"ab"_s});
    // The area taken from the first target stays; the line height too.
    RecordingTarget narrow(20, 2000);
    pb.PbInit();
    pb.PbAddLine(u"<CENTER>"_s);
    pb.PbAddLine(u"ab"_s);
    pb.PbPrint(narrow);
    // 5300 is still half of 11000 - 400, so the centring ignores the new target's own size.
    EXPECT_EQ(narrow.calls(), (QStringList{u"text 10 5300,0 ab"_s}));
    pb.PbInit();
    pb.PbAddLine(u"<CL>"_s);
    pb.PbAddLine(u"x"_s);
    pb.PbPrint(narrow);
    // The step is 200, the height of the text in the earlier run, not the 285 of a <CL> that
    // follows another <CL>. The target keeps the calls of both runs, hence the last one.
    EXPECT_EQ(narrow.calls().last(), u"text 10 0,200 x"_s);
}

TEST_F(PrintScriptTest, ASecondPrintDrawsTheSamePageAgain) {
    pb.PbInit();
    pb.PbAddLine(u"<FREE>10,20,a"_s);
    RecordingTarget target;
    pb.PbPrint(target);
    // There is no PbInit between the prints: printing leaves the stored lines in place, and each
    // print ends a page of its own.
    pb.PbPrint(target);
    EXPECT_EQ(target.pagesEnded(), 2);
    EXPECT_EQ(target.calls(), (QStringList{u"text 10 10,20 a"_s, u"text 10 10,20 a"_s}));
}

TEST_F(PrintScriptTest, AnEmptyScriptEndsAnEmptyPage) {
    EXPECT_TRUE(run({}).isEmpty());
}

TEST_F(PrintScriptTest, ABadLineEndsTheRunNamingItAndDropsThePage) {
    struct Case {
        QString bad;
        int number;
    };
    // Too few arguments give 5, as does a close bracket in first place, which leaves no room for a
    // key. Values out of range give 6: 40000 is over the 16-bit limit of 32767, and 1 + 2147483647
    // is one past the 32-bit limit.
    const Case cases[] = {
        {u">x"_s, 5},
        {u"<FREE>40000,10,x"_s, 6},
        {u"<AREA>100"_s, 5},
        {u"<LOCATE>1"_s, 5},
        {u"<FREE>1,2"_s, 5},
        {u"<PAINT>yes,0,0,0,a.png"_s, 13},
        {u"<PAINTLG>0,0,0,0,3000000000,1,a.png"_s, 6},
        // A picture whose far corner, or a step in working it out, leaves the
        // 32-bit range.
        {u"<PAINTLG>0,0,10,10,2147483647,1,"_s + file(u"wide.png"_s), 6},
        {u"<PAINTLG>0,0,1,10,2147483647,1,"_s + file(u"edge.png"_s), 6},
        {u"<PAINTLG>0,0,-10,-10,1,-2147483647,"_s + file(u"high.png"_s), 6},
        {u"<SIZE>0"_s, 380},
        {u"<XOFFSET>32767"_s, 6}, // the next text's place leaves the range
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        // The same interpreter serves all the cases, so after a failed run PbInit must be enough
        // to make it usable again.
        pb.PbInit();
        pb.PbAddLine(u"before"_s);
        pb.PbAddLine(c.bad);
        pb.PbAddLine(u"x"_s);
        try {
            pb.PbPrint(target);
            ADD_FAILURE() << c.bad.toStdString();
        } catch (const PrintScriptError& error) {
            EXPECT_EQ(error.number(), c.number) << c.bad.toStdString();
            const int named = c.number == 6 && c.bad.startsWith(u"<XOFFSET>"_s) ? 3 : 2;
            EXPECT_TRUE(error.description().contains(u"%1 行目"_s.arg(named)))
                << error.description().toStdString();
        }
        EXPECT_EQ(target.pagesEnded(), 0) << c.bad.toStdString();
        EXPECT_EQ(target.pagesDropped(), 1) << c.bad.toStdString();
    }
}

TEST_F(PrintScriptTest, AScriptHoldsThousandAndOneLines) {
    pb.PbInit();
    for (int line = 1; line <= PB::MaxLines; ++line)
        pb.PbAddLine(u"x"_s);
    try {
        // The limit is enforced while lines are added, before anything prints. The error names the
        // refused line by number and text, and the script keeps the 1001 lines it had.
        pb.PbAddLine(u"one too many"_s);
        FAIL();
    } catch (const PrintScriptError& error) {
        EXPECT_EQ(error.number(), 9);
        EXPECT_TRUE(error.description().contains(u"1002 行目: one too many"_s));
    }
    EXPECT_EQ(pb.lines().size(), 1001);
}

TEST_F(PrintScriptTest, APageThePrinterRefusesIsReportedAsItsError) {
    RecordingTarget target;
    // The drawing succeeds and the refusal comes at the end of the page. PbPrint must turn it into
    // a PrintScriptError, so callers have one error type to catch for script and printer alike.
    target.failEndingPage(1);
    pb.PbInit();
    pb.PbAddLine(u"x"_s);
    try {
        pb.PbPrint(target);
        FAIL();
    } catch (const PrintScriptError& error) {
        EXPECT_EQ(error.number(), 482);
    }
    EXPECT_EQ(target.pagesEnded(), 0);
}

} // namespace
