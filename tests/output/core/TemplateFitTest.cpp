// Every cell a writer fills and every caption of the shipped templates
// prints whole: measured with the print fonts, its row (or rows) are at
// least its font's full line height, and its width holds the widest text
// the writers put there — at its own size for captions, numbers, dates and
// other texts of a known length, or, for a free text such as a name or an
// address, by shrinking to fit a cell merged over the room it has. A text
// cell that is not merged spills into the empty cells beside it, as the
// spreadsheet prints it; a number never spills.
#include "TemplateSource.h"

#include "deadlines/core/KosinPrint.h"
#include "deadlines/core/NinkaPrint.h"
#include "deadlines/core/SinseiPrint.h"
#include "lists/core/ListPrintLayout.h"
#include "payments/core/BalanceCells.h"
#include "payments/core/UnpaidList.h"
#include "support/WidgetTestApp.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using kadrelo::fixtures::CellFormat;
using kadrelo::fixtures::TemplateSource;

namespace {

enum class Fit {
    Whole,   // a text of known length, shown at its size
    Number,  // a number: shown at its size, never spilling
    Shrinks, // a free text: at its size, or shrunk into its merged cell
};

struct Filled {
    QString range; // "A8" or "D21:D27"
    QString widest;
    Fit fit = Fit::Whole;
};

// Texts as wide as the writers' widest: full-width characters.
QString wide(int characters) {
    return QString(characters, u'漢');
}

const QString Amount = u"99,999,999"_s;
const QString LongDate = u"2026年12月31日"_s;
const QString ShortDate = u"2026/12/31"_s;

// The cells of the invoice and estimate writer.
std::vector<Filled> invoiceCells() {
    return {
        {u"F1"_s, u"請　求　書"_s},
        {u"A4"_s, u"〒 100-0001"_s},
        {u"N4"_s, u"No.99999999"_s},
        {u"L6"_s, LongDate},
        {u"A6:A7"_s, wide(35), Fit::Shrinks},
        {u"A8"_s, wide(36) + u" 御中"_s, Fit::Shrinks},
        {u"A9"_s, wide(34), Fit::Shrinks},
        {u"I7:I9"_s, wide(30), Fit::Shrinks},
        {u"I11:I13"_s, wide(16), Fit::Shrinks},
        {u"M11:M13"_s, u"郵便局"_s},
        {u"N11:N13"_s, u"1234567"_s},
        {u"B12"_s, u"下記の通りご請求致します。"_s},
        {u"A14"_s, u"ご請求金額"_s},
        {u"D14"_s, u"¥99,999,999-"_s},
        {u"I15"_s, u"名義人:"_s + wide(20), Fit::Shrinks},
        {u"A18:A19"_s, wide(30), Fit::Shrinks},
        {u"H18:H19"_s, Amount, Fit::Number},
        {u"H29:H31"_s, Amount, Fit::Number},
        {u"A32:A39"_s, wide(15), Fit::Shrinks},
        {u"H32:H39"_s, Amount, Fit::Number},
        {u"H40:H43"_s, Amount, Fit::Number},
        {u"A45"_s, wide(40), Fit::Shrinks},
    };
}

// The cells of the commission and slip receipts.
std::vector<Filled> receiptCells() {
    return {
        {u"E5"_s, wide(36) + u"  様"_s, Fit::Shrinks},
        {u"A9"_s, wide(30), Fit::Shrinks},
        {u"A10"_s, u"源泉税"_s},
        {u"I9:I20"_s, Amount, Fit::Number},
        {u"D21:D27"_s, wide(15), Fit::Shrinks},
        {u"I21:I28"_s, Amount, Fit::Number},
        {u"L21:L27"_s, wide(25), Fit::Shrinks},
        {u"L30"_s, LongDate},
        {u"F32"_s, wide(20), Fit::Shrinks},
        {u"G34:G38"_s, wide(30), Fit::Shrinks},
    };
}

// The cells a list layout fills on its first page, every record included.
std::vector<Filled> listCells(const kadrelo::lists::ListPrintLayout& layout) {
    using Kind = kadrelo::lists::PrintCellKind;
    std::vector<Filled> cells{{layout.dateCell, layout.datePrefix + ShortDate},
                              {layout.pageCell, u"Page 999"_s}};
    for (const QString& condition : {layout.categoryCell, layout.rangeCell}) {
        if (!condition.isEmpty())
            cells.push_back({condition, wide(40), Fit::Shrinks});
    }
    for (const kadrelo::lists::PrintCell& cell : layout.cells) {
        for (int record = 0; record < layout.recordsPerPage; ++record) {
            const int row = layout.firstRow + record * layout.rowsPerRecord + cell.rowOffset;
            const QString address = cell.column + QString::number(row);
            switch (cell.kind) {
            case Kind::Date:
                cells.push_back({address, ShortDate});
                break;
            case Kind::Number:
            case Kind::Count:
                cells.push_back({address, Amount, Fit::Number});
                break;
            case Kind::Text:
                cells.push_back({address, wide(12), Fit::Shrinks});
                break;
            }
        }
    }
    return cells;
}

// The money lists: the heading, then A to I from row 7.
std::vector<Filled> moneyListCells(int lines, const std::vector<Filled>& columns) {
    std::vector<Filled> cells{{u"A1"_s, u"作成日: "_s + ShortDate},
                              {u"H1"_s, u"Page 999"_s},
                              {u"A3"_s, wide(30), Fit::Shrinks},
                              {u"A4"_s, wide(30), Fit::Shrinks}};
    for (const Filled& column : columns)
        cells.push_back(
            {u"%1%2:%1%3"_s.arg(column.range).arg(7).arg(6 + lines), column.widest, column.fit});
    return cells;
}

std::map<QString, std::vector<Filled>> templates() {
    using namespace kadrelo;
    const Filled code{u"A"_s, u"99999"_s, Fit::Whole};
    const Filled name{u"B"_s, wide(12), Fit::Shrinks};
    return {
        {u"請求書"_s, invoiceCells()},
        {u"領収証"_s, receiptCells()},
        {u"得意先一覧"_s, listCells(lists::torListLayout())},
        {u"受付一覧"_s, listCells(lists::uketukeListLayout())},
        {u"Kadrelo一覧"_s, listCells(lists::jikenListLayout())},
        {u"受託一覧"_s, listCells(lists::jutakuListLayout())},
        {u"請求日一覧"_s, listCells(lists::seikyuListLayout())},
        {u"更新日一覧"_s, listCells(deadlines::kosinListLayout())},
        {u"認可日一覧"_s, listCells(deadlines::ninkaListLayout())},
        {u"申請日一覧"_s, listCells(deadlines::sinseiListLayout())},
        {u"残高一覧"_s,
         moneyListCells(payments::BalanceRowsPerPage, {code,
                                                       name,
                                                       {u"C"_s, Amount, Fit::Number},
                                                       {u"D"_s, Amount, Fit::Number},
                                                       {u"E"_s, Amount, Fit::Number},
                                                       {u"F"_s, Amount, Fit::Number},
                                                       {u"G"_s, Amount, Fit::Number},
                                                       {u"H"_s, Amount, Fit::Number},
                                                       {u"I"_s, u"31"_s, Fit::Number}})},
        {u"未入金Kadrelo一覧"_s,
         moneyListCells(payments::UnpaidRowsPerPage, {code,
                                                      name,
                                                      {u"C"_s, ShortDate},
                                                      {u"D"_s, u"99999999"_s, Fit::Number},
                                                      {u"E"_s, wide(10), Fit::Shrinks},
                                                      {u"F"_s, wide(14), Fit::Shrinks},
                                                      {u"G"_s, u"999,999,999"_s, Fit::Number},
                                                      {u"H"_s, u"999,999,999"_s, Fit::Number},
                                                      {u"I"_s, u"999,999,999"_s, Fit::Number}})},
    };
}

// "D21:D27" as its cells, column and row.
std::vector<std::pair<int, int>> cellsOf(const QString& range) {
    static const QRegularExpression address(uR"(^([A-Z]+)(\d+)$)"_s);
    const auto corner = [](const QString& text) {
        const auto match = address.match(text);
        int column = 0;
        for (const QChar letter : match.captured(1))
            column = column * 26 + (letter.unicode() - u'A' + 1);
        return std::pair{column - 1, match.captured(2).toInt()};
    };
    const auto [firstColumn, firstRow] = corner(range.section(u':', 0, 0));
    const auto [lastColumn, lastRow] = corner(range.section(u':', -1));
    std::vector<std::pair<int, int>> cells;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells.emplace_back(column, row);
    return cells;
}

QString addressOf(int column, int row) {
    return TemplateSource::columnName(column) + QString::number(row);
}

// Lengths of the print fonts, in millimetres, measured at 720 dots an inch.
class PrintMeasure {
public:
    PrintMeasure() : m_device(1, 1, QImage::Format_RGB32) {
        kadrelo::testing::widgetTestApp();
        const int dotsPerMetre = static_cast<int>(std::lround(Dpi / 0.0254));
        m_device.setDotsPerMeterX(dotsPerMetre);
        m_device.setDotsPerMeterY(dotsPerMetre);
    }

    double lineHeight(const CellFormat& format) const { return metrics(format).height() / PerMm; }
    double width(const CellFormat& format, const QString& text) const {
        return metrics(format).horizontalAdvance(text) / PerMm;
    }

private:
    static constexpr double Dpi = 720;
    static constexpr double PerMm = Dpi / 25.4;

    QFontMetricsF metrics(const CellFormat& format) const {
        QFont font(format.family);
        font.setPointSizeF(format.points);
        font.setBold(format.bold);
        return QFontMetricsF(font, &m_device);
    }

    QImage m_device;
};

class TemplateFitTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        source = TemplateSource::read(QStringLiteral(KADRELO_TEMPLATE_SOURCES "/") + GetParam() +
                                      u".fods"_s);
        ASSERT_TRUE(source.valid);
    }

    double heightOf(const kadrelo::fixtures::SheetCell& cell) const {
        return TemplateSource::sum(source.rowHeights, cell.row, cell.row + cell.rowsSpanned - 1);
    }

    // What a cell holds or will hold: a caption, or a written text.
    bool occupied(int column, int row, const std::map<QString, Filled>& written) const {
        const QString address = addressOf(column, row);
        const auto at = source.cells.find(address);
        return source.texts.contains(address) || written.contains(address) ||
               (at != source.cells.end() && (at->covered || at->columnsSpanned > 1));
    }

    // The width a text has: its merged cells, or for a text that is not
    // merged its own column and the empty ones it spills into.
    double roomOf(const kadrelo::fixtures::SheetCell& cell, Fit fit,
                  const std::map<QString, Filled>& written) const {
        const double own = TemplateSource::sum(source.columnWidths, cell.column + 1,
                                               cell.column + cell.columnsSpanned);
        if (cell.columnsSpanned > 1 || fit == Fit::Number)
            return own;
        const CellFormat format = source.formatOf(addressOf(cell.column, cell.row));
        const int columns = static_cast<int>(source.columnWidths.size());
        double room = own;
        const auto spill = [&](int step) {
            for (int c = cell.column + step; c >= 0 && c < columns; c += step) {
                if (occupied(c, cell.row, written))
                    break;
                room += source.columnWidths[static_cast<std::size_t>(c)];
            }
        };
        if (format.align == CellFormat::Align::Start)
            spill(1);
        else if (format.align == CellFormat::Align::End)
            spill(-1);
        return room;
    }

    TemplateSource source;
    PrintMeasure measure;
};

TEST_P(TemplateFitTest, EveryFilledCellAndCaptionPrintsWhole) {
    const std::map<QString, std::vector<Filled>> all = templates();
    std::map<QString, Filled> written;
    for (const Filled& filled : all.at(GetParam())) {
        for (const auto& [column, row] : cellsOf(filled.range))
            written[addressOf(column, row)] = filled;
    }
    for (auto it = source.texts.cbegin(); it != source.texts.cend(); ++it) {
        if (!written.contains(it.key()))
            written[it.key()] = {it.key(), it.value(), Fit::Whole};
    }
    for (const auto& [address, filled] : written) {
        SCOPED_TRACE(address.toStdString());
        const auto [column, row] = cellsOf(address).front();
        // A cell the source leaves out is a plain one of its column.
        const kadrelo::fixtures::SheetCell cell =
            source.cells.value(address, {column, row, u"Default"_s});
        ASSERT_FALSE(cell.covered) << "written into a merged cell";
        const CellFormat format = source.formatOf(address);
        EXPECT_GE(heightOf(cell) + 0.05, measure.lineHeight(format))
            << format.points << " pt " << format.family.toStdString() << " needs "
            << measure.lineHeight(format) << " mm, has " << heightOf(cell);
        const double needed = measure.width(format, filled.widest);
        const double room = roomOf(cell, filled.fit, written);
        const bool shrinks = filled.fit == Fit::Shrinks && format.shrinkToFit;
        EXPECT_TRUE(room + 0.05 >= needed || shrinks)
            << filled.widest.toStdString() << " needs " << needed << " mm, has " << room;
    }
}

// Rows grown to their fonts still leave the page room: one template page is
// one printed page.
TEST_P(TemplateFitTest, ThePageHoldsEveryRow) {
    const double rows =
        TemplateSource::sum(source.rowHeights, 1, static_cast<int>(source.rowHeights.size()));
    EXPECT_LE(source.marginTop + rows + source.marginBottom, source.pageHeight)
        << rows << " mm of rows";
}

// The columns fit between the side margins: no column of a page spills onto
// a sheet of its own.
TEST_P(TemplateFitTest, ThePageHoldsEveryColumn) {
    const double columns =
        TemplateSource::sum(source.columnWidths, 1, static_cast<int>(source.columnWidths.size()));
    EXPECT_LE(source.marginLeft + columns + source.marginRight, source.pageWidth)
        << columns << " mm of columns";
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateFitTest,
                         ::testing::Values(u"請求書"_s, u"領収証"_s, u"得意先一覧"_s, u"受付一覧"_s,
                                           u"Kadrelo一覧"_s, u"受託一覧"_s, u"請求日一覧"_s,
                                           u"更新日一覧"_s, u"認可日一覧"_s, u"申請日一覧"_s,
                                           u"残高一覧"_s, u"未入金Kadrelo一覧"_s),
                         [](const ::testing::TestParamInfo<QString>& param) {
                             return "t" + std::to_string(param.index);
                         });

} // namespace
