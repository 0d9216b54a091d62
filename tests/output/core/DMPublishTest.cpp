// The address-label run on a recording target: where the first label goes
// on a partly used sheet, the exact lines a label writes, fitting a long
// line, honorifics and contact lines, pages, and the runs that end early:
// a layout without labels, no label rows, a cancelled printer choice, a
// printer that fails on a later sheet. Blank rows never outlive a run.
#include "DMFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fixtures;
using output::DMPublishOutcome;

namespace {

class DMPublishTest : public DMFixture, public ::testing::Test {};

const QStringList client15Label{
    u"<SIZE>10"_s,
    u"<FREE>8757,3087,〒 123-4567"_s,
    u"<FREE>8757,3339,千代田区丸の内1-1"_s,
    u"<FREE>8757,3591,"_s,
    u"<SIZE>11"_s,
    u"<FREE>8877,4095,山田 太郎 様"_s,
    u"<SIZE>10"_s,
    u"<FREE>8757,4599,コード: 15"_s,
};

TEST_F(DMPublishTest, AClientFromRowTwoColumnThreeFollowsFiveBlankLabels) {
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    std::vector<std::int32_t> duringRun;
    steps.whileWaiting = [&] { duringRun = tempDMCodes(db()); };

    const output::DMPublishResult result = print(u"2"_s, u"3"_s);

    EXPECT_EQ(result.outcome, DMPublishOutcome::Printed);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(duringRun, (std::vector<std::int32_t>{-4, -3, -2, -1, 0, 15}));
    EXPECT_EQ(tempDMCodes(db()), std::vector<std::int32_t>{15});
    EXPECT_EQ(steps.events, (QStringList{u"wait ＤＭ発行中です。"_s, u"hide"_s}));
    EXPECT_EQ(steps.target.pagesEnded(), 1);
    const QStringList& lines = pb.lines();
    EXPECT_EQ(lines.first(), u"<FONT>ＭＳ Ｐ明朝"_s);
    EXPECT_EQ(lines.size(), 1 + 6 * 8);
    EXPECT_EQ(lines.mid(lines.size() - 8), client15Label);
    // A blank label writes nothing visible and no code.
    EXPECT_EQ(lines.mid(1, 8),
              (QStringList{u"<SIZE>10"_s, u"<FREE>819,819, "_s, u"<FREE>819,1071,"_s,
                           u"<FREE>819,1323,"_s, u"<SIZE>11"_s, u"<FREE>939,1827, "_s,
                           u"<SIZE>10"_s, u"<FREE>819,2331, "_s}));
}

TEST_F(DMPublishTest, StartPlacesGiveTheBlankLabelsBeforeTheFirstClient) {
    struct Case {
        QString row;
        QString column;
        int blanks;
    };
    const Case cases[] = {
        {u"1"_s, u"5"_s, 4}, // a column beyond the sheet runs on into the next row
        {u""_s, u"0"_s, 0},  // empty and 0 are the first label
        {u"1"_s, u"1"_s, 0}, {u"-1"_s, u"1"_s, 0}, // a place before the sheet writes no blank row
        {u"3"_s, u"1"_s, 6},
    };
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    for (const Case& c : cases) {
        std::size_t rowsDuringRun = 0;
        steps.whileWaiting = [&] { rowsDuringRun = tempDMCodes(db()).size(); };
        EXPECT_EQ(print(c.row, c.column).outcome, DMPublishOutcome::Printed);
        EXPECT_EQ(rowsDuringRun, std::size_t(c.blanks + 1))
            << c.row.toStdString() << "," << c.column.toStdString();
        EXPECT_EQ(tempDMCodes(db()), std::vector<std::int32_t>{15});
    }
}

TEST_F(DMPublishTest, TheChosenPrintersOffsetsMoveTheLabels) {
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    steps.offsetMm = {5, 3};
    print(u"2"_s, u"3"_s);
    // 56.7 twips a millimetre less: 283.5 and 170.1 twips, to whole twips.
    EXPECT_EQ(pb.lines().at(pb.lines().size() - 7), u"<FREE>8474,2917,〒 123-4567"_s);
}

TEST_F(DMPublishTest, ALineTooWideForTheLabelIsFittedAndNothingCarries) {
    // 25 characters at 10 points and 20 twips a point a character: 5000
    // twips, where 70 mm less the pitch leave 3717; 7 points make 3500.
    const QString longAddress(25, u'あ');
    addClient(21, u"北"_s, longAddress);
    addClient(22, u"南"_s, longAddress);
    chooseLabels({{u"21"_s, u"北"_s}, {u"22"_s, u"南"_s}});
    EXPECT_EQ(print(u"1"_s, u"1"_s).outcome, DMPublishOutcome::Printed);
    const QStringList texts = steps.target.texts();
    EXPECT_EQ(texts.count(u"7 "_s + longAddress), 2);
    // The third line follows the fitted size; the name and code set theirs.
    EXPECT_EQ(pb.lines().count(u"<SIZE>7"_s), 2);
    EXPECT_TRUE(texts.contains(u"11 北 様"_s));
    EXPECT_TRUE(texts.contains(u"10 コード: 22"_s));
}

TEST_F(DMPublishTest, NamesTakeTheirHonorificAndContactLines) {
    struct Case {
        std::int16_t kubunCode;
        QString keisyou;
        QString katagaki;
        QString tanto;
        QString tKeisyou;
        QStringList nameLines; // the lines after "<SIZE>11"
    };
    const Case cases[] = {
        {1, u" "_s, u" "_s, u" "_s, u" "_s, {u"<FREE>939,1827,田中 様"_s}},
        {2, u" "_s, u" "_s, u" "_s, u" "_s, {u"<FREE>939,1827,田中 御中"_s}},
        {2, u"先生"_s, u" "_s, u" "_s, u" "_s, {u"<FREE>1059,1827,田中 先生"_s}},
        {2,
         u" "_s,
         u"総務部長"_s,
         u"佐藤"_s,
         u"殿"_s,
         {u"<FREE>939,1827,田中 御中"_s, u"<FREE>1059,2079,総務部長 佐藤 殿"_s}},
        {2,
         u" "_s,
         u" "_s,
         u"佐藤"_s,
         u"殿"_s,
         {u"<FREE>939,1827,田中 御中"_s, u"<FREE>1059,2079,佐藤 殿"_s}},
        {2,
         u" "_s,
         u" "_s,
         u"佐藤"_s,
         u" "_s,
         {u"<FREE>939,1827,田中 御中"_s, u"<FREE>1059,2079,佐藤 様"_s}},
        {2, u" "_s, u"総務部長"_s, u"佐藤"_s, u" "_s, {u"<FREE>939,1827,田中 御中"_s}},
        // 17 characters at 11 points make 3740 twips where 3477 are left:
        // fitted to 10 points like the other lines, never onto the next label.
        {2,
         u" "_s,
         QString(12, u'長'),
         u"佐藤"_s,
         u"殿"_s,
         {u"<FREE>939,1827,田中 御中"_s, u"<SIZE>10"_s,
          u"<FREE>1059,2079,"_s + QString(12, u'長') + u" 佐藤 殿"_s}},
    };
    for (const Case& c : cases) {
        db().execute(u"DELETE FROM Tor WHERE Code = 30"_s);
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, Keisyou, Katagaki, Tanto, "
                     u"TKeisyou) VALUES (30, '田中', ?, ?, ?, ?, ?)"_s,
                     {c.kubunCode, c.keisyou, c.katagaki, c.tanto, c.tKeisyou});
        chooseLabels({{u"30"_s, u"田中"_s}});
        print(u"1"_s, u"1"_s);
        const QStringList& lines = pb.lines();
        const qsizetype name = lines.indexOf(u"<SIZE>11"_s) + 1;
        EXPECT_EQ(lines.mid(name, lines.size() - name - 2), c.nameLines)
            << c.nameLines.join(u" | "_s).toStdString();
    }
}

TEST_F(DMPublishTest, LabelsFillPagesAcrossThenDownWithoutAnEmptyPage) {
    saveLayout(u"2"_s, u"1"_s);
    for (std::int32_t code : {41, 42, 43})
        addClient(code, u"客"_s + QString::number(code), u"住所"_s);
    chooseLabels({{u"41"_s, u"客41"_s}, {u"42"_s, u"客42"_s}});
    print(u"1"_s, u"1"_s);
    EXPECT_EQ(steps.target.pagesEnded(), 1);
    chooseLabels({{u"43"_s, u"客43"_s}, {u"41"_s, u"客41"_s}, {u"42"_s, u"客42"_s}});
    print(u"1"_s, u"1"_s);
    EXPECT_EQ(steps.target.pagesEnded(), 3);
    // The last page holds the third client alone, at the sheet's corner.
    EXPECT_EQ(pb.lines().at(8), u"<FREE>819,2331,コード: 43"_s);
}

TEST_F(DMPublishTest, ALayoutWithoutLabelsIsRefusedBeforeThePrinterChoice) {
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    for (const auto& [across, down] :
         {std::pair{u"0"_s, u"7"_s}, {u"3"_s, u""_s}, {u"40000"_s, u"1"_s}}) {
        saveLayout(across, down);
        const output::DMPublishResult result = print(u"1"_s, u"1"_s);
        EXPECT_EQ(result.outcome, DMPublishOutcome::LayoutRefused);
        EXPECT_EQ(result.message, u"DMシール設定を確認して下さい。"_s);
    }
    saveLayout(u"3"_s, u"7"_s);
    db().execute(u"DELETE FROM UserOP WHERE Code = 17"_s);
    EXPECT_EQ(print(u"1"_s, u"1"_s).outcome, DMPublishOutcome::LayoutRefused);
    EXPECT_EQ(steps.choices, 0);
}

TEST_F(DMPublishTest, NoLabelRowsOrACancelledChoicePrintNothing) {
    EXPECT_EQ(print(u"2"_s, u"3"_s).outcome, DMPublishOutcome::NoLabels);
    EXPECT_EQ(steps.choices, 0);

    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    steps.chooseDestination = [] { return std::nullopt; };
    const output::DMPublishResult result = print(u"2"_s, u"3"_s);
    EXPECT_EQ(result.outcome, DMPublishOutcome::Cancelled);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(tempDMCodes(db()), std::vector<std::int32_t>{15});
    EXPECT_TRUE(steps.events.isEmpty());
}

TEST_F(DMPublishTest, AFailureOnTheSecondSheetEndsTheRunAndLeavesNoBlankRows) {
    // One label a sheet: a blank label, then clients 15 and 41.
    saveLayout(u"1"_s, u"1"_s);
    addClient(41, u"客"_s, u"住所"_s);
    chooseLabels({{u"15"_s, u"山田 太郎"_s}, {u"41"_s, u"客"_s}});
    steps.target.failEndingPage(2);

    const output::DMPublishResult result = print(u"1"_s, u"2"_s);

    EXPECT_EQ(result.outcome, DMPublishOutcome::Failed);
    EXPECT_TRUE(result.message.startsWith(u"エラー:482プリンタ"_s)) << result.message.toStdString();
    EXPECT_EQ(steps.target.pagesEnded(), 1);
    EXPECT_EQ(steps.events, (QStringList{u"wait ＤＭ発行中です。"_s, u"hide"_s}));
    EXPECT_EQ(tempDMCodes(db()), (std::vector<std::int32_t>{15, 41}));
}

TEST_F(DMPublishTest, APlaceBeyondTheScriptsRangeIsAnOverflow) {
    output::SaveLayout(session, {u"1"_s, u"1"_s, u"600"_s, u"10"_s, u"70"_s, u"40"_s, u"0"_s,
                                 u"0"_s, QString(), QString(), QString()});
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    const output::DMPublishResult result = print(u"1"_s, u"1"_s);
    EXPECT_EQ(result.outcome, DMPublishOutcome::Failed);
    EXPECT_TRUE(result.message.startsWith(u"エラー:6オーバーフロー"_s))
        << result.message.toStdString();
    EXPECT_EQ(steps.target.pagesEnded(), 0);
    EXPECT_EQ(tempDMCodes(db()), std::vector<std::int32_t>{15});
}

} // namespace
