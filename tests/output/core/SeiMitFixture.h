// The invoice and estimate writers' data: client 15 (株式会社 山田商事,
// 総務部長 佐藤, closing day 20), the office with two accounts, and
// commission 123/1 of intake 123 dated 2015-12-01: fee 100 000, tax 10 000,
// withholding 10 210 (qualification 7, category 6), the advance 登録免許税
// 9 000, the expenses 交通費 20 000 + 2 000 (class 1) and 郵送料 3 000
// (class 2), and a payment of 5 000 — the rows as the line core stores
// them, with a rate of 10 % in force. Estimate 123/1 holds the same line.
// Documents go to a recording printer from the in-memory sheet.
#pragma once

#include "RecordingOutput.h"

#include "output/core/EX.h"
#include "output/core/SeiMitWriter.h"
#include "platform/db/Currency.h"
#include "platform/sheet/MemorySheetEngine.h"
#include "startup/core/SeedMasters.h"
#include "support/SessionFixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kadrelo::fixtures {

using namespace Qt::StringLiterals;

inline Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

// The client, number and date that the tests below share. Billed is one day past the client's
// closing day of 20, so an invoice issued on it belongs to 2016/1, not 2015/12.
inline constexpr std::int32_t Client = 15;
inline constexpr std::int32_t Number = 123;
inline const QDate Billed{2015, 12, 21};

// The in-memory sheet's text form read back: cell values by address (texts
// without their quotes), hidden rows, rows that start a page, and the rest.
struct FilledSheet {
    // Sorts the dump's lines once. A line counts as a cell value when it begins with an address in
    // capitals and digits, which keeps lines such as "row 50 height 15" out of cells.
    explicit FilledSheet(const QString& dump) : lines(dump.split(u'\n', Qt::SkipEmptyParts)) {
        static const QRegularExpression value(uR"(^([A-Z]+[0-9]+) (.*)$)"_s);
        // Property lines also begin with an address and must be skipped: "D15 format #,##0" comes
        // after "D15 128790" and would replace the amount in cells. A text cell can't be mistaken
        // for one, as its content begins with a quote.
        static const QRegularExpression property(uR"(^[A-Z]+[0-9]+ (format|font|top|bottom) )"_s);
        for (const QString& line : lines) {
            const auto match = value.match(line);
            if (!match.hasMatch() || property.match(line).hasMatch())
                continue;
            QString content = match.captured(2);
            // Taking the quotes off makes a text "=1+1" read the same as a formula =1+1. A test
            // that must tell them apart has to look at the raw line.
            if (content.startsWith(u'"') && content.endsWith(u'"'))
                content = content.mid(1, content.size() - 2);
            cells[match.captured(1)] = content;
        }
    }

    // "" for an empty cell.
    QString operator[](const QString& address) const { return cells.value(address); }
    // Compares with a whole raw line, quotes and properties included, not with a part of one.
    bool has(const QString& line) const { return lines.contains(line); }
    bool rowHidden(int row) const { return has(u"row %1 hidden"_s.arg(row)); }
    bool startsPage(int row) const { return has(u"row %1 starts a page"_s.arg(row)); }

    QStringList lines;
    QMap<QString, QString> cells;
};

struct SeiMitFixture : SessionOnFolder {
    SeiMitFixture() {
        SeedMasters(db());
        // The stored taxes are at 10 %: 10 000 on the fee and 2 000 on the expense of 20 000.
        // FixtureHoldsWhatTheLineCoreStores recomputes the line and expects the same amounts, so a
        // change here needs matching rows.
        session.gZeiritu = Rate::fromPercent(10);
        session.gZenZeiritu = Rate::fromPercent(8);
        session.gZeiHizuke = QDate(2014, 3, 31);
        session.gPreview = false;
        // With 1 the sheet has no centring or left margin line; NinthDetailRowGoesToASecondPage
        // sets 0 and expects both.
        session.gMadoFutou = 1;
        db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '建設業')"_s);
        // The key 1, 1, 0 is the BCode, Code and Kubun that addLine stores, which is how the
        // document gets its fee caption in A18.
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) "
                     u"VALUES (1, 1, 0, '建設業許可申請')"_s);
        db().execute(
            u"INSERT INTO Tor (Code, Namae, KubunCode, Kaisya, KabuFlag, Katagaki, Tanto, "
            u"Yubin, Addr1, Addr2, Addr3, Sime) VALUES (?, '山田商事', 2, '株式会社', 1, "
            u"'総務部長', '佐藤', '100-0001', '東京都', '千代田区千代田1-1', 'ビル3階', 20)"_s,
            {Client});
        // S1 = 2 prints as 普通 and S2 = 3 as 郵便局. The second account number begins with 0 so that a
        // sheet that turns it into a number shows up.
        db().execute(
            u"INSERT INTO Com (Kaisya, Addr1, Addr2, TEL, Fax, Meigi, Bk1, Stn1, S1, Koza1, "
            u"Bk2, Stn2, S2, Koza2) VALUES ('高橋行政書士事務所', '横浜市', '中区1-2', "
            u"'045-000-0000', '045-000-0001', 'タカハシ', 'みなと銀行', '本店', 2, "
            u"'1234567', 'ゆうちょ銀行', '〇一八', 3, '0765432')"_s);
        for (const QString& table : {u"Jutaku"_s, u"Mitumori"_s})
            addLine(table, 1);
        // The invoice comes to 128 790: 100 000 + 10 000 - 10 210 = 99 790, plus details of 9 000
        // + 22 000 + 3 000 = 34 000, less the payment of 5 000.
        addAdvance(u"JTatekae"_s, 1, 1, u"登録免許税"_s, 9000);
        addExpense(u"JKeihi"_s, 1, 1, u"交通費"_s, 20000, 1, 2000);
        addExpense(u"JKeihi"_s, 1, 2, u"郵送料"_s, 3000, 2, 0);
        addAdvance(u"MTatekae"_s, 1, 1, u"登録免許税"_s, 9000);
        addExpense(u"MKeihi"_s, 1, 1, u"交通費"_s, 20000, 1, 2000);
        addExpense(u"MKeihi"_s, 1, 2, u"郵送料"_s, 3000, 2, 0);
        // Only the invoice deducts this payment; the estimate of the same line stays at 133 790.
        db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda) "
                     u"VALUES (1, 1, ?, '2015-12-10', ?, '振込', 1, ?, 1)"_s,
                     {Client, yen(5000), Number});
    }

    db::Database& db() { return session.db(); }
    db::Value value(const QString& sql, const db::Params& params = {}) {
        return db().scalar(sql, params);
    }

    // Stores a line with fixed amounts and no detail rows; the caller adds those. The table name
    // is joined into the text because a placeholder can stand only for a value. Dno and UDno are
    // both Number, so commission and intake share it until a test changes one.
    void addLine(const QString& table, std::int16_t deda) {
        db().execute(u"INSERT INTO "_s + table +
                         u" (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
                         u"Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, NebikiZei, "
                         u"IraiGaku, Gensen) VALUES (?, ?, ?, 1, ?, '2015-12-01', 7, 1, 1, 0, "
                         u"?, ?, ?, ?, ?, ?, 0, 0, 0, ?)"_s,
                     {Number, deda, Number, Client, yen(100000), yen(10000), yen(9000), yen(20000),
                      yen(2000), yen(3000), yen(10210)});
    }
    // Adds the detail row only and leaves the line's Tatekae at 9 000. Tests that need more rows
    // give the extra ones 0 to keep the sum in step with the line.
    void addAdvance(const QString& table, std::int16_t deda, std::int16_t eda, const QString& name,
                    std::int64_t amount) {
        db().execute(u"INSERT INTO "_s + table +
                         u" (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                         u"VALUES (?, ?, 1, 1, 0, ?, 1, ?, ?)"_s,
                     {Number, deda, eda, name, yen(amount)});
    }
    // The amount is before tax: 20 000 with a tax of 2 000 prints as 22 000. The flag comes before
    // the tax in the parameters but after it in the columns.
    void addExpense(const QString& table, std::int16_t deda, std::int16_t eda, const QString& name,
                    std::int64_t amount, std::int16_t zeiFlag, std::int64_t tax) {
        db().execute(u"INSERT INTO "_s + table +
                         u" (Dno, DEda, Eda, KeihiCode, Namae, Gaku, Zei, ZeiFlag) "
                         u"VALUES (?, ?, ?, 1, ?, ?, ?, ?)"_s,
                     {Number, deda, eda, name, yen(amount), yen(tax), zeiFlag});
    }
    // Nine advances of 1 000 in place of the one of 9 000: the totals stay.
    void splitAdvance(const QString& table) {
        db().execute(u"DELETE FROM "_s + table + u" WHERE Dno = ?"_s, {Number});
        // A page has eight detail rows, 32 to 39, so the ninth advance is the first row of page 2,
        // in row 83.
        for (std::int16_t eda = 1; eda <= 9; ++eda)
            addAdvance(table, 1, eda, u"立替%1"_s.arg(eda), 1000);
    }

    output::SeiMitRequest
    request(output::SeiMitKind kind = output::SeiMitKind::Invoice,
            output::SeiMitLayout layout = output::SeiMitLayout::Separate) const {
        // The last text looks like a formula on purpose: it must arrive in A45 as the text "=1+1",
        // not as a calculated 2.
        return {Number, 1, Billed, Client, kind, layout, u"=1+1"_s};
    }

    // Each call builds its own EX and writer, but the engine and the printer stay, so documents
    // from several calls pile up in the printer in order.
    output::SeiMitResult print(const output::SeiMitRequest& what) {
        output::EX ex(session, engine, printer, folder.path());
        return output::SeiMitWriter(session, ex).PrtSeiMit(what);
    }
    // The last document output, read back.
    FilledSheet document() const {
        // Needs at least one recorded document, as back() on an empty vector is undefined. After a
        // print that failed it still gives the document before it. The recorded bytes are the
        // in-memory sheet's text form, so they can be read as UTF-8.
        return FilledSheet(QString::fromUtf8(printer.documents.back().pdf));
    }

    sheet::MemorySheetEngine engine;
    RecordingOutput printer;
};

} // namespace kadrelo::fixtures
