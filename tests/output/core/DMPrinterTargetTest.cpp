// The label run through the printer's page target on stand-in printers:
// printer A (printable area 5 mm in) is the default until the printer
// choice picks another. Each sheet is one unscaled A4 job whose text
// pdftotext finds where the layout puts it, whichever printer was chosen;
// a printer that refuses a later sheet keeps the sheets before it and
// nothing of the rest.
#include "DMFixture.h"

#include "platform/print/FakePrinters.h"
#include "platform/print/PrinterTarget.h"

#include "support/FileContents.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fixtures;
using output::DMPublishOutcome;

namespace {

// The page size and the top-left corner of the first word, in points, as
// pdftotext reads them from the first page.
struct PdfPlace {
    QSizeF page;
    QPointF word;
};

std::optional<PdfPlace> firstWordOf(const QByteArray& pdf, const QString& word) {
    QTemporaryDir folder;
    QFile file(folder.filePath(u"page.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, file.fileName(), u"-"_s});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpressionMatch page =
        QRegularExpression(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""_s).match(html);
    const QRegularExpressionMatch found =
        QRegularExpression(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>"_s +
                           QRegularExpression::escape(word) + u"</word>"_s)
            .match(html);
    if (!page.hasMatch() || !found.hasMatch())
        return std::nullopt;
    return PdfPlace{{page.captured(1).toDouble(), page.captured(2).toDouble()},
                    {found.captured(1).toDouble(), found.captured(2).toDouble()}};
}

class DMPrinterTargetTest : public DMFixture, public ::testing::Test {
protected:
    DMPrinterTargetTest() {
        kadrelo::testing::widgetTestApp();
        print::PrinterSetup withMargins;
        withMargins.pageSize = QPageSize(QPageSize::A4);
        withMargins.printableMarginsMm = {5, 5, 5, 5};
        print::PrinterSetup borderless = withMargins;
        borderless.printableMarginsMm = {};
        printers.addPrinter(u"A"_s, withMargins);
        printers.addPrinter(u"B"_s, borderless);
        printers.makeDefault(u"A"_s);
        // The printer choice makes the picked printer the default; the
        // target is made for it after the choice.
        steps.chooseDestination = [this] {
            EXPECT_TRUE(printers.setDefaultPrinter(picked).succeeded);
            target.emplace(printers, printers.defaultPrinter());
            return output::DMDestination{&*target, target->printableOffsetMm()};
        };
    }

    print::FakePrinters printers;
    QString picked = u"B"_s;
    std::optional<print::PrinterTarget> target;
};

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

TEST_F(DMPrinterTargetTest, ASheetIsOneUnscaledA4JobWithTheLabelWhereTheLayoutSays) {
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    EXPECT_EQ(print(u"2"_s, u"3"_s).outcome, DMPublishOutcome::Printed);

    // Printer B was picked while A was current: B's offsets count.
    EXPECT_EQ(pb.lines().mid(pb.lines().size() - 8), client15Label);
    ASSERT_EQ(printers.jobs().size(), 1u);
    const print::FakePrinters::Job& job = printers.jobs().front();
    EXPECT_EQ(job.printer, u"B"_s);
    EXPECT_TRUE(job.unscaled);
    // Qt's PDF writer names a glyph that a Kangxi radical shares with an
    // ideograph (田, 山) by the radical in the text layer; the compatibility
    // form reads them as the ideographs printed.
    const QString text =
        kadrelo::testing::pdfText(job.pdf).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(u"〒 123-4567"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"山田 太郎 様"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"千代田区丸の内1-1"_s)) << text.toStdString();

    const std::optional<PdfPlace> place = firstWordOf(job.pdf, u"123-4567"_s);
    ASSERT_TRUE(place);
    // The line's top at 3087 twips, the number after "〒 " from 8757 twips.
    EXPECT_NEAR(place->word.y(), 3087 / 20.0, 0.5);
    EXPECT_GT(place->word.x(), 8757 / 20.0 + 10);
    EXPECT_LT(place->word.x(), 8757 / 20.0 + 15);
    EXPECT_NEAR(place->page.width(), 595.3, 0.5);
    EXPECT_NEAR(place->page.height(), 841.9, 0.5);

    // Printed on A, the label lands at the same place on the paper.
    picked = u"A"_s;
    chooseLabels({{u"15"_s, u"山田 太郎"_s}});
    print(u"2"_s, u"3"_s);
    ASSERT_EQ(printers.jobs().size(), 2u);
    EXPECT_EQ(printers.jobs().back().printer, u"A"_s);
    const std::optional<PdfPlace> onA = firstWordOf(printers.jobs().back().pdf, u"123-4567"_s);
    ASSERT_TRUE(onA);
    EXPECT_NEAR(onA->word.x(), place->word.x(), 0.5);
    EXPECT_NEAR(onA->word.y(), place->word.y(), 0.5);
}

TEST_F(DMPrinterTargetTest, APrinterFailingOnTheSecondOfThreeSheetsKeepsOnlyTheFirst) {
    saveLayout(u"1"_s, u"1"_s);
    addClient(41, u"客"_s, u"住所"_s);
    chooseLabels({{u"15"_s, u"山田 太郎"_s}, {u"41"_s, u"客"_s}});
    printers.failJobsFrom(2, u"紙詰まり"_s);

    const output::DMPublishResult result = print(u"1"_s, u"2"_s);

    EXPECT_EQ(result.outcome, DMPublishOutcome::Failed);
    EXPECT_EQ(result.message, u"エラー:482プリンタ B に印刷できませんでした: 紙詰まり"_s);
    EXPECT_EQ(printers.jobs().size(), 1u);
    EXPECT_EQ(steps.events, (QStringList{u"wait ＤＭ発行中です。"_s, u"hide"_s}));
    EXPECT_EQ(tempDMCodes(db()), (std::vector<std::int32_t>{15, 41}));
}

// Not a check of speed: it prints the time a thousand addresses with
// skipped places take to become PDF jobs, for the record.
TEST_F(DMPrinterTargetTest, AThousandAddressesBecomeSheetsOfLabels) {
    std::vector<output::DMLabelChoice> chosen;
    db::Transaction tx(db());
    for (std::int32_t code = 1001; code <= 2000; ++code) {
        addClient(code, u"得意先 "_s + QString::number(code), u"千代田区丸の内1-1-1 ビル5階"_s);
        chosen.push_back({QString::number(code), u"得意先 "_s + QString::number(code)});
    }
    tx.commit();
    chooseLabels(chosen);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(print(u"2"_s, u"3"_s).outcome, DMPublishOutcome::Printed);
    std::cout << "1000 addresses and 5 skipped places: " << printers.jobs().size() << " sheets in "
              << timer.elapsed() << " ms\n";
    // 1005 labels, 21 a sheet.
    EXPECT_EQ(printers.jobs().size(), 48u);
}

} // namespace
