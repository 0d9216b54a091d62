// The invoice and estimate writer on the in-memory sheet: the whole
// one-page invoice, the fee block of the two layouts under both tax
// printing classes, pagination by the line's own detail rows, the
// estimate, and which outcomes issue the document and mark the line.
#include "SeiMitFixture.h"

#include "commission/core/LineRecompute.h"
#include "output/core/SeiMitFigures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::output;
using kadrelo::fixtures::Billed;
using kadrelo::fixtures::Client;
using kadrelo::fixtures::FilledSheet;
using kadrelo::fixtures::Number;
using kadrelo::fixtures::yen;
using Status = SeiMitResult::Status;

namespace {

class SeiMitWriterTest : public ::testing::Test, protected kadrelo::fixtures::SeiMitFixture {
protected:
    bool invoiceMarked() {
        return value(u"SELECT SeiPrt FROM Jutaku WHERE Dno = ? AND DEda = 1"_s, {Number})
                   .toLong() == 1;
    }
    void unmark() { db().execute(u"UPDATE Jutaku SET SeiPrt = 0, SeikyuHizuke = NULL"_s); }
    // Column A and H of the detail rows, from `first` on, as "name amount".
    static QStringList details(const FilledSheet& sheet, int first, int count) {
        QStringList rows;
        for (int row = first; row < first + count; ++row) {
            const QString n = QString::number(row);
            rows << sheet[u"A"_s + n] + u' ' + sheet[u"H"_s + n];
        }
        return rows;
    }
};

TEST_F(SeiMitWriterTest, FixtureHoldsWhatTheLineCoreStores) {
    const QString amounts = u"SELECT Hosyuu || ' ' || Zei || ' ' || Gensen || ' ' || Tatekae || "
                            u"' ' || Keihi || ' ' || KZei || ' ' || NZKeihi FROM Jutaku"_s;
    const auto before = value(amounts);
    ASSERT_TRUE(kadrelo::commission::recomputeLine(
        session, kadrelo::commission::LineKind::Commission, Number, 1));
    EXPECT_EQ(value(amounts), before);
}

// Everything a one-page invoice writes, in the order the sheet keeps it.
// The in-memory sheet knows nothing of the template's formats, so the
// account numbers read as numbers here (the template keeps them as texts).
TEST_F(SeiMitWriterTest, OnePageInvoiceWritesEveryCellOfItsPage) {
    const SeiMitResult result = print(request());
    EXPECT_EQ(result.status, Status::Issued) << result.message.toStdString();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].pdf.toStdString(), R"(F1 "請　求　書"
A4 "〒 100-0001"
N4 "No.123"
A6 "東京都千代田区千代田1-1"
L6 "2015年12月21日"
A7 "ビル3階"
I7 "横浜市中区1-2"
A8 "株式会社 山田商事 御中"
I8 "高橋行政書士事務所"
A9 "総務部長 佐藤 様"
I9 "TEL:045-000-0000  FAX:045-000-0001"
I11 "みなと銀行 本店"
M11 "普通"
N11 1234567
B12 "下記の通りご請求致します。"
I12 "ゆうちょ銀行 〇一八"
M12 "郵便局"
N12 765432
A14 "請求金額"
D14 "¥128,790-"
D15 128790
D15 format #,##0
I15 "名義人:タカハシ"
A18 "建設業許可申請"
H18 100000
H18 format #,##0
K18 bottom continuous hairline
L18 bottom continuous hairline
M18 bottom continuous hairline
N18 bottom continuous hairline
A19 "源泉税"
H19 -10210
H19 format #,##0
H20 format #,##0
H21 format #,##0
H22 format #,##0
H23 format #,##0
H24 format #,##0
H25 format #,##0
H26 format #,##0
H27 format #,##0
H28 format #,##0
H29 89790
H29 format #,##0
H30 10000
H30 format #,##0
H31 99790
H31 format #,##0
A32 "登録免許税"
H32 9000
H32 format #,##0
A33 "交通費"
H33 22000
H33 format #,##0
A34 "郵送料"
H34 3000
H34 format #,##0
H35 format #,##0
H36 format #,##0
H37 format #,##0
H38 format #,##0
H39 format #,##0
H40 34000
H40 format #,##0
H41 5000
H41 format #,##0
H42 format #,##0
H43 128790
H43 format #,##0
A45 "=1+1"
row 50 height 15
row 51 height 15
print area $A$1:$N$51
)");
}

// The invoice deducts what the line's paid-to-date counts, as the lists and
// receipts do: a renewal commission numbered apart from its intake (123 for
// intake 121) counts the retainer of its intake and the payments recorded
// against its own number, and a payment of its line 2 is not line 1's.
TEST_F(SeiMitWriterTest, ReceivedAmountIsTheLinesPaidToDate) {
    db().execute(u"UPDATE Jutaku SET UDno = 121"_s);
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda) "
                 u"VALUES (2, 1, ?, '2015-11-10', ?, '許可 更新　着手金', 1, 121, 1), "
                 u"(3, 1, ?, '2015-12-11', ?, '振込', 1, ?, 2)"_s,
                 {Client, yen(2000), Client, yen(700), Number});
    const auto figures = readSeiMitFigures(session, SeiMitKind::Invoice, Number, 1);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->received, yen(5000 + 2000));
}

TEST_F(SeiMitWriterTest, FeeBlockFollowsLayoutAndTaxPrintingClass) {
    struct Case {
        SeiMitLayout layout;
        std::int16_t zeiKubun;
        QString fee;
        QString subtotal; // empty: rows 29 and 30 hidden
        QString tax;
        QString total;
        QStringList details;
        QString detailsTotal;
    };
    const QStringList allDetails{u"登録免許税 9000"_s, u"交通費 22000"_s, u"郵送料 3000"_s};
    const QStringList nonTaxable{u"登録免許税 9000"_s, u"郵送料 3000"_s, u" "_s};
    const Case cases[] = {
        {SeiMitLayout::Separate, 0, u"100000"_s, u"89790"_s, u"10000"_s, u"99790"_s, allDetails,
         u"34000"_s},
        {SeiMitLayout::Separate, 1, u"110000"_s, {}, {}, u"99790"_s, allDetails, u"34000"_s},
        {SeiMitLayout::ExpensesInFee, 0, u"120000"_s, u"109790"_s, u"12000"_s, u"121790"_s,
         nonTaxable, u"12000"_s},
        {SeiMitLayout::ExpensesInFee, 1, u"132000"_s, {}, {}, u"121790"_s, nonTaxable, u"12000"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "layout " << static_cast<int>(c.layout) << ", gZeiKubun " << c.zeiKubun);
        session.gZeiKubun = c.zeiKubun;
        ASSERT_EQ(print(request(SeiMitKind::Invoice, c.layout)).status, Status::Issued);
        const FilledSheet sheet = document();
        EXPECT_EQ(sheet[u"H18"_s], c.fee);
        EXPECT_EQ(sheet[u"H19"_s], u"-10210"_s);
        const bool inclusive = c.subtotal.isEmpty();
        EXPECT_EQ(sheet.rowHidden(29), inclusive);
        EXPECT_EQ(sheet.rowHidden(30), inclusive);
        EXPECT_EQ(sheet[u"H29"_s], inclusive ? u"=Sum(H18:H28)"_s : c.subtotal);
        EXPECT_EQ(sheet[u"H30"_s], inclusive ? u"=Sum(Q18:Q28)"_s : c.tax);
        EXPECT_EQ(sheet[u"H31"_s], c.total);
        EXPECT_EQ(sheet.has(u"A31 top continuous thin"_s), inclusive);
        EXPECT_EQ(sheet.has(u"K31 top continuous thin"_s), inclusive);
        EXPECT_EQ(details(sheet, 32, static_cast<int>(c.details.size())), c.details);
        EXPECT_EQ(sheet[u"H40"_s], c.detailsTotal);
        EXPECT_EQ(sheet[u"D14"_s], u"¥128,790-"_s);
        EXPECT_EQ(sheet[u"H43"_s], u"128790"_s);
        unmark();
    }
}

// Nine advances of 1 000 and the two expenses: eleven detail rows, two
// pages, the totals as with one advance of 9 000.
TEST_F(SeiMitWriterTest, NinthDetailRowGoesToASecondPage) {
    splitAdvance(u"JTatekae"_s);
    session.gZeiKubun = 1;
    session.gMadoFutou = 0;
    ASSERT_EQ(print(request()).status, Status::Issued);
    const FilledSheet sheet = document();

    EXPECT_TRUE(sheet.startsPage(52));
    EXPECT_TRUE(sheet.has(u"print area $A$1:$N$102"_s));
    EXPECT_TRUE(sheet.has(u"page centred"_s));
    EXPECT_TRUE(sheet.has(u"left margin 0"_s));
    EXPECT_EQ(details(sheet, 32, 8).last(), u"立替8 1000"_s);
    EXPECT_EQ(details(sheet, 83, 3),
              (QStringList{u"立替9 1000"_s, u"交通費 22000"_s, u"郵送料 3000"_s}));
    EXPECT_EQ(sheet[u"D14"_s], u"¥128,790-"_s);
    EXPECT_EQ(sheet[u"H40"_s], u"34000"_s);
    EXPECT_EQ(sheet[u"H43"_s], u"128790"_s);

    // Page 2: its own header, and the document's totals block as page 1
    // states it, hidden rows and line included.
    EXPECT_EQ(sheet[u"F52"_s], u"請　求　書"_s);
    EXPECT_EQ(sheet[u"N55"_s], u"No.123"_s);
    EXPECT_EQ(sheet[u"L57"_s], u"2015年12月21日"_s);
    EXPECT_EQ(sheet[u"A59"_s], u"株式会社 山田商事 御中"_s);
    EXPECT_EQ(sheet[u"I62"_s], u"みなと銀行 本店"_s);
    EXPECT_EQ(sheet[u"M63"_s], u"郵便局"_s);
    EXPECT_EQ(sheet[u"I64"_s], QString());
    for (const QString& empty : {u"D66"_s, u"H93"_s, u"A69"_s, u"H69"_s})
        EXPECT_EQ(sheet[empty], QString()) << empty.toStdString();
    EXPECT_TRUE(sheet.rowHidden(29));
    EXPECT_TRUE(sheet.rowHidden(80));
    EXPECT_TRUE(sheet.rowHidden(81));
    EXPECT_TRUE(sheet.has(u"A82 top continuous thin"_s));
    EXPECT_EQ(sheet[u"H82"_s], sheet[u"H31"_s]);
    EXPECT_EQ(sheet[u"H91"_s], u"34000"_s);
    EXPECT_EQ(sheet[u"H92"_s], u"5000"_s);
    EXPECT_EQ(sheet[u"H94"_s], u"128790"_s);
}

// Thirty detail rows, four pages: whichever page is read alone, its totals
// block states the document's amounts.
TEST_F(SeiMitWriterTest, EveryPageStatesTheDocumentsTotals) {
    db().execute(u"DELETE FROM JTatekae"_s);
    for (std::int16_t eda = 1; eda <= 28; ++eda)
        addAdvance(u"JTatekae"_s, 1, eda, u"立替%1"_s.arg(eda), eda == 1 ? 9000 : 0);
    db().execute(u"UPDATE Jutaku SET Nebiki = ?, NebikiZei = ?"_s, {yen(-1000), yen(-100)});
    ASSERT_EQ(print(request()).status, Status::Issued);
    const FilledSheet sheet = document();
    EXPECT_TRUE(sheet.has(u"print area $A$1:$N$204"_s));
    const QStringList firstPage{u"89790"_s, u"10000"_s, u"99790"_s, u"34000"_s,
                                u"5000"_s,  u"-1100"_s, u"127690"_s};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const int r = 51 * (page - 1);
        QStringList block;
        for (int row : {29, 30, 31, 40, 41, 42, 43})
            block << sheet[u"H%1"_s.arg(r + row)];
        EXPECT_EQ(block, firstPage);
    }
}

TEST_F(SeiMitWriterTest, PagesAreCountedFromTheLinesOwnDetailRows) {
    // Line 2 of the number has six advances of its own; line 1 prints its three rows.
    addLine(u"Jutaku"_s, 2);
    for (std::int16_t eda = 1; eda <= 6; ++eda)
        addAdvance(u"JTatekae"_s, 2, eda, u"二行目"_s, 100);
    ASSERT_EQ(print(request()).status, Status::Issued);
    EXPECT_TRUE(document().has(u"print area $A$1:$N$51"_s));
    EXPECT_FALSE(document().startsPage(52));

    // Fifteen advances and two expenses: three pages.
    splitAdvance(u"JTatekae"_s);
    for (std::int16_t eda = 10; eda <= 15; ++eda)
        addAdvance(u"JTatekae"_s, 1, eda, u"立替%1"_s.arg(eda), 0);
    ASSERT_EQ(print(request()).status, Status::Issued);
    const FilledSheet sheet = document();
    EXPECT_TRUE(sheet.has(u"print area $A$1:$N$153"_s));
    EXPECT_TRUE(sheet.startsPage(52));
    EXPECT_TRUE(sheet.startsPage(103));
    EXPECT_EQ(sheet[u"F103"_s], u"請　求　書"_s);
    // A row of 0 shows its name and no amount.
    const QStringList secondPage = details(sheet, 83, 8);
    EXPECT_EQ(secondPage.first(), u"立替9 1000"_s);
    EXPECT_EQ(secondPage.at(6), u"立替15 "_s);
    EXPECT_EQ(secondPage.last(), u"交通費 22000"_s);
    EXPECT_EQ(details(sheet, 134, 1), QStringList{u"郵送料 3000"_s});
}

TEST_F(SeiMitWriterTest, EstimateHasItsOwnCaptionsNoPaymentsAndItsOwnMarks) {
    session.gPrtSinki = 1;
    ASSERT_EQ(print(request(SeiMitKind::Estimate)).status, Status::Issued);
    const FilledSheet sheet = document();
    EXPECT_EQ(sheet[u"F1"_s], u"見  積  書"_s);
    EXPECT_EQ(sheet[u"B12"_s], u"下記の通りお見積致します。"_s);
    EXPECT_EQ(sheet[u"A14"_s], u"見積金額"_s);
    EXPECT_EQ(sheet[u"A18"_s], u"建設業許可申請 新規"_s);
    EXPECT_EQ(sheet[u"H41"_s], QString());
    EXPECT_EQ(sheet[u"D14"_s], u"¥133,790-"_s);
    EXPECT_EQ(sheet[u"H43"_s], u"133790"_s);

    EXPECT_EQ(value(u"SELECT MitumoriHizuke || ' ' || MitPrt FROM Mitumori"_s).toText(),
              u"2015-12-21 1"_s);
    EXPECT_EQ(value(u"SELECT Dno FROM MitDno"_s).toLong(), 2);
    EXPECT_TRUE(value(u"SELECT SeikyuHizuke FROM Jutaku"_s).isNull());
    EXPECT_FALSE(invoiceMarked());
    EXPECT_TRUE(value(u"SELECT Dno FROM SeiDno"_s).isNull());
}

// The line is marked only when the document reached a printer or was saved
// as a copy; a failure says so and marks nothing. A document printed whose
// copy could not be saved is marked, and the copy's failure told alone.
TEST_F(SeiMitWriterTest, OnlyAnIssuedDocumentMarksTheLine) {
    struct Case {
        const char* what;
        bool preview;
        std::int16_t excelSave;
        bool printFromPreview;
        QString printerFailure;
        bool copyBlocked;
        Status status;
        QString messageStart;
    };
    const QString notOutput = u"No.123-1 の請求書を出力できませんでした。\n"_s;
    const QString copyFailed =
        u"No.123-1 の請求書は印刷しましたが、Excelの写しを保存できませんでした。\n"_s;
    const Case cases[] = {
        {"printed", false, 0, false, {}, false, Status::Issued, {}},
        {"printed from the preview", true, 0, true, {}, false, Status::Issued, {}},
        {"preview closed", true, 0, false, {}, false, Status::NotIssued, {}},
        {"preview closed, copy saved", true, 1, false, {}, false, Status::Issued, {}},
        {"printer refused", false, 0, false, u"lp: not accepting jobs"_s, false, Status::Failed,
         notOutput},
        {"printer refused, copy saved", false, 1, false, u"lp: not accepting jobs"_s, false,
         Status::Failed, notOutput},
        {"printed, copy not saved", false, 1, false, {}, true, Status::Issued, copyFailed},
        {"printed from the preview, copy not saved",
         true,
         1,
         true,
         {},
         true,
         Status::Issued,
         copyFailed},
        {"preview closed, copy not saved", true, 1, false, {}, true, Status::Failed, notOutput},
    };
    const QString excelFolder = QDir(folder.path()).filePath(u"Prt/Excel"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.gPreview = c.preview;
        session.gExcelSave = c.excelSave;
        printer.printFromPreview = c.printFromPreview;
        printer.failure = c.printerFailure;
        // A file where the copies' folder should be: no copy can be saved.
        QDir(excelFolder).removeRecursively();
        QFile::remove(excelFolder);
        if (c.copyBlocked) {
            QFile blocker(excelFolder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            QDir().mkpath(excelFolder);
        }
        const SeiMitResult result = print(request());
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(invoiceMarked(), c.status == Status::Issued);
        EXPECT_TRUE(result.message.startsWith(c.messageStart)) << result.message.toStdString();
        EXPECT_EQ(result.message.isEmpty(), c.messageStart.isEmpty())
            << result.message.toStdString();
        if (!c.printerFailure.isEmpty()) {
            EXPECT_TRUE(result.message.contains(c.printerFailure)) << result.message.toStdString();
        }
        EXPECT_EQ(engine.openSheets(), 0);
        unmark();
    }
}

TEST_F(SeiMitWriterTest, MissingTemplateIsAFailureThatMarksNothing) {
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(u"Prt/請求書.xls"_s)));
    const SeiMitResult result = print(request(SeiMitKind::Estimate));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_TRUE(result.message.startsWith(u"No.123-1 の見積書を出力できませんでした。\n"_s))
        << result.message.toStdString();
    EXPECT_TRUE(value(u"SELECT MitPrt FROM Mitumori"_s).isNull());
    EXPECT_TRUE(printer.documents.empty());
}

TEST_F(SeiMitWriterTest, WithoutClientNumberOrStoredLineThereIsNoDocument) {
    struct Case {
        std::int32_t dno;
        std::int16_t deda;
        std::int32_t torCode;
        Status status;
        QString message;
    };
    const Case cases[] = {
        {Number, 1, 0, Status::Refused, u"得意先が選択されていません。"_s},
        {0, 1, Client, Status::NoDocument, {}},
        {Number, 0, Client, Status::Refused, u"業務が選択されていません。"_s},
        {Number, 2, Client, Status::NoDocument, {}},
        {124, 1, Client, Status::NoDocument, {}},
    };
    for (const Case& c : cases) {
        SeiMitRequest what = request();
        what.dno = c.dno;
        what.deda = c.deda;
        what.torCode = c.torCode;
        const SeiMitResult result = print(what);
        EXPECT_EQ(result.status, c.status) << c.dno << "/" << c.deda << " " << c.torCode;
        EXPECT_EQ(result.message, c.message) << c.dno << "/" << c.deda << " " << c.torCode;
    }
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(invoiceMarked());
    EXPECT_TRUE(value(u"SELECT Dno FROM SeiDno"_s).isNull());
}

} // namespace
