/*
 * Fills the head of one page of an invoice or estimate: titles, number and date, the amounts, the
 * client's address and the office with its bank accounts. Client and office are read from the
 * database again for each page. The call also empties the fee and detail areas of the page, so it
 * has to come before their rows are written.
 */
#include "output/core/SeiMitHead.h"

#include "output/core/SeiMitPage.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int CorporateClient = 2;
constexpr int AccountCount = 3;

QString text(const db::Recordset& rs, QStringView field) {
    return NzStr(rs.field(field));
}

// " " + the honorific when one is stored, else the default one.
QString honorific(const QString& stored, const QString& fallback) {
    // The stored honorific gets its blank here, while a fallback has to bring its own.
    return stored.isEmpty() ? fallback : u' ' + stored;
}

void writeClient(EX& ex, const db::Database& db, std::int32_t torCode, int page) {
    const db::Recordset rs =
        db.query(u"SELECT KubunCode, Keisyou, TKeisyou, Yubin, Addr1, Addr2, Addr3, Katagaki, "
                 u"Tanto FROM Tor WHERE Code = ?"_s,
                 {torCode});
    // Without a client row the address cells keep what the sheet already had.
    if (rs.eof())
        return;
    const bool corporate = rs.field(u"KubunCode").toLong() == CorporateClient;
    const QString contactHonorific = honorific(text(rs, u"TKeisyou"), u" 様"_s);
    // A corporate client's name takes Keisyou or " 御中", and TKeisyou goes to its contact person.
    // For other clients TKeisyou or " 様" follows the name itself.
    const QString name =
        TorDispName(db, torCode) +
        (corporate ? honorific(text(rs, u"Keisyou"), u" 御中"_s) : contactHonorific);
    const QString katagaki = text(rs, u"Katagaki");
    const QString tanto = text(rs, u"Tanto");
    QString contact;
    // Only a corporate client with a stored contact gets this line, with Katagaki in front when
    // there is one. Otherwise the text stays empty, and writing it below clears the cell.
    if (corporate && !tanto.isEmpty())
        contact = (katagaki.isEmpty() ? QString() : katagaki + u' ') + tanto + contactHonorific;

    ex.ExSetCell(pageCell(u"A", page, 4), u"〒 "_s + text(rs, u"Yubin"));
    ex.ExSetCell(pageCell(u"A", page, 6), text(rs, u"Addr1") + text(rs, u"Addr2"));
    ex.ExSetCell(pageCell(u"A", page, 7), text(rs, u"Addr3"));
    ex.ExSetCell(pageCell(u"A", page, 8), name);
    ex.ExSetCell(pageCell(u"A", page, 9), contact);
}

QString accountTypeName(std::int64_t type) {
    switch (type) {
    case 1:
        return u"当座"_s;
    case 2:
        return u"普通"_s;
    case 3:
        return u"郵便局"_s;
    }
    // An unknown type gives an empty name, and writeOffice then leaves the type cell untouched.
    return {};
}

void writeOffice(EX& ex, const db::Database& db, int page) {
    const db::Recordset rs = db.query(u"SELECT * FROM Com LIMIT 1"_s);
    if (rs.eof())
        return;
    ex.ExSetCell(pageCell(u"I", page, 7), text(rs, u"Addr1") + text(rs, u"Addr2"));
    ex.ExSetCell(pageCell(u"I", page, 8), text(rs, u"Kaisya"));
    ex.ExSetCell(pageCell(u"I", page, 9),
                 u"TEL:"_s + text(rs, u"TEL") + u"  FAX:"_s + text(rs, u"Fax"));
    const QString meigi = text(rs, u"Meigi");
    const QString holderCell = pageCell(u"I", page, 15);
    // The holder cell is cleared when no name is stored; its font size is set only when there is
    // text to show.
    if (meigi.isEmpty()) {
        ex.ExSetCell(holderCell, QString());
    } else {
        ex.ExFontSize(holderCell, u"10"_s);
        ex.ExSetCell(holderCell, u"名義人:"_s + meigi);
    }
    for (int k = 1; k <= AccountCount; ++k) {
        const QString n = QString::number(k);
        const QString bank = text(rs, u"Bk"_s + n);
        // An account without a bank name is skipped and the later ones do not move up: with only
        // accounts 1 and 3 stored, rows 11 and 13 are written and row 12 is left alone.
        if (bank.isEmpty())
            continue;
        const int row = 10 + k;
        ex.ExSetCell(pageCell(u"I", page, row), bank + u' ' + text(rs, u"Stn"_s + n));
        if (const QString type = accountTypeName(rs.field(u"S"_s + n).toLong()); !type.isEmpty())
            ex.ExSetCell(pageCell(u"M", page, row), type);
        ex.ExSetCell(pageCell(u"N", page, row), text(rs, u"Koza"_s + n));
    }
}

} // namespace

void PrtSeiMitHead(EX& ex, const db::Database& db, std::int32_t torCode, std::int32_t dno,
                   QDate date, int page, Currency requested, Currency received, Currency discount,
                   SeiMitKind kind) {
    ex.ExSetCell(pageCell(u"F", page, 1), documentTitle(kind));
    ex.ExSetCell(pageCell(u"N", page, 4), u"No."_s + QString::number(dno));
    ex.ExSetCell(pageCell(u"L", page, 6), formatDisplay(date, u"yyyy年mm月dd日"));
    ex.ExSetCell(pageCell(u"B", page, 12), documentGreeting(kind));
    ex.ExSetCell(pageCell(u"A", page, 14), amountCaption(kind));
    const bool firstPage = page == 1;
    const auto amount = [&](Currency value) {
        // Amounts appear on page 1 only, and later pages get these cells emptied. The closing 0 of
        // the format makes a zero amount print as 0 instead of a blank.
        return firstPage ? formatDisplay(value, u"##,###,##0") : QString();
    };
    ex.ExSetCell(pageCell(u"D", page, 15), amount(requested));
    ex.ExSetCell(pageCell(u"H", page, 41), amount(received));
    ex.ExSetCell(pageCell(u"H", page, 42), amount(discount));
    writeClient(ex, db, torCode, page);
    writeOffice(ex, db, page);
    // Rows 18 to 28 include the fee cell H18, so a fee written before this call would be lost.
    // Rows 29 to 31, which carry subtotal, tax and total, lie outside both ranges.
    ex.ExSetCell(pageRange(u"A", u"K", page, 18, 28), QString());
    ex.ExSetCell(pageRange(u"A", u"K", page, 32, 39), QString());
}

} // namespace kadrelo::output
