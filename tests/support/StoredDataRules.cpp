/*
 * Builds lists of checks on the office's stored data, each a short text paired with an SQL query
 * that yields one number, 0 when the rule is kept. Nothing is run here: the functions only put
 * query text together and return it. consistencyRules joins the lists on links, sums and use
 * counts, which allow for deleted lines; generatedHistoryRules joins stricter lists on mirrored
 * links, amounts and dates, which assume a history without deletions. Neither list contains the
 * other, so a caller that wants both asks for both. The SQL is SQLite's and compares dates as ISO
 * text, where alphabetical order is date order.
 */
#include "StoredDataRules.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace kadrelo::fixtures {

namespace {

// The billed total of a line as every reader computes it.
const QString Billed = u"(Hosyuu + Zei + Tatekae + Keihi + KZei + NZKeihi + Nebiki + NebikiZei "
                       u"- Gensen)"_s;
const QString Retainer = u"Naiyo LIKE '%着手金%'"_s;

} // namespace

// Most links are tested with NOT EXISTS on number, line and client together, so a row that names a
// stored number of another client is counted too. A NULL in a linked column finds no match and is
// counted, whereas a plain <> with NULL counts nothing. That is why the validity rule compares its
// dates with IS NOT, which treats a date against NULL as a difference.
std::vector<StoredDataRule> linkRules() {
    // The retainer is checked from both sides. A slip line must equal the intake's whole Nyukin
    // and carry its date, so 30000 entered as lines of 10000 and 20000 counts twice. The reverse
    // rule asks only that some slip line exists, since the first already compares amount and date.
    // The two mirror rules use an inner join, which drops links to deleted lines before they are
    // compared.
    return {
        {"intake of an unknown client or on a line other than 1",
         u"SELECT COUNT(*) FROM Uketuke u WHERE u.Eda <> 1 "
         u"OR NOT EXISTS (SELECT 1 FROM Tor t WHERE t.Code = u.TorCode)"_s},
        {"estimate not under its intake's number, line and client",
         u"SELECT COUNT(*) FROM Mitumori m WHERE m.DEda <> 1 OR m.Dno <> m.UDno OR m.UEda <> 1 "
         u"OR NOT EXISTS (SELECT 1 FROM Uketuke u WHERE u.Dno = m.UDno AND u.Eda = m.UEda "
         u"AND u.TorCode = m.TorCode)"_s},
        {"commission without its intake of the same client",
         u"SELECT COUNT(*) FROM Jutaku j WHERE j.DEda <> 1 OR NOT EXISTS (SELECT 1 FROM Uketuke u "
         u"WHERE u.Dno = j.UDno AND u.Eda = COALESCE(j.UEda, 1) AND u.TorCode = j.TorCode)"_s},
        // A renewal's commission leaves UEda unset in an older office; the
        // program's own keeps its intake's number and line 1.
        {"commission off the same-number rule, or a renewal's without its chart header",
         u"SELECT COUNT(*) FROM Jutaku j WHERE (j.UEda IS NOT NULL AND j.Dno <> j.UDno) "
         u"OR (j.UEda IS NULL AND NOT EXISTS (SELECT 1 FROM Carte c WHERE c.Dno = j.UDno))"_s},
        // A deletion leaves the other side's link naming the deleted line;
        // a link to a stored line is mirrored.
        {"estimate link of a commission to a stored estimate not mirrored",
         u"SELECT COUNT(*) FROM Jutaku j JOIN Mitumori m ON m.Dno = j.MDno AND m.DEda = j.MEda "
         u"WHERE j.MDno <> 0 AND (m.JDno <> j.Dno OR m.JEda <> j.DEda)"_s},
        {"commission link of an estimate to a stored commission not mirrored",
         u"SELECT COUNT(*) FROM Mitumori m JOIN Jutaku j ON j.Dno = m.JDno AND j.DEda = m.JEda "
         u"WHERE m.JDno <> 0 AND (j.MDno <> m.Dno OR j.MEda <> m.DEda)"_s},
        {"retainer slip not matching its intake",
         u"SELECT COUNT(*) FROM Dny d WHERE d."_s + Retainer +
             u" AND NOT EXISTS (SELECT 1 FROM Uketuke u WHERE u.Dno = d.UDno AND u.Eda = d.DEda "
             u"AND u.TorCode = d.TorCode AND u.Nyukin = d.Gaku AND u.Hizuke = d.Hizuke)"_s},
        {"retainer of an intake without its slip",
         u"SELECT COUNT(*) FROM Uketuke u WHERE u.Nyukin <> 0 AND NOT EXISTS (SELECT 1 FROM Dny d "
         u"WHERE d.UDno = u.Dno AND d.DEda = 1 AND d.TorCode = u.TorCode AND d."_s +
             Retainer + u")"_s},
        {"case payment of no commission of the client",
         u"SELECT COUNT(*) FROM Dny d WHERE NOT d."_s + Retainer +
             u" AND NOT EXISTS (SELECT 1 FROM Jutaku j WHERE j.Dno = d.UDno AND j.DEda = d.DEda "
             u"AND j.TorCode = d.TorCode)"_s},
        {"slip line of an unknown client or outside lines 1 to 5",
         u"SELECT COUNT(*) FROM Dny d WHERE d.Eda NOT BETWEEN 1 AND 5 "
         u"OR NOT EXISTS (SELECT 1 FROM Tor t WHERE t.Code = d.TorCode)"_s},
        {"note of no intake of the client",
         u"SELECT COUNT(*) FROM UketukeBiko b WHERE NOT EXISTS (SELECT 1 FROM Uketuke u "
         u"WHERE u.Dno = b.Dno AND u.Eda = b.Eda AND u.TorCode = b.TorCode)"_s},
        {"document of no intake of the client",
         u"SELECT COUNT(*) FROM UketukeSiryo s WHERE NOT EXISTS (SELECT 1 FROM Uketuke u "
         u"WHERE u.Dno = s.Dno AND u.Eda = s.Eda AND u.TorCode = s.TorCode)"_s},
        {"client note or balance of no client",
         u"SELECT (SELECT COUNT(*) FROM TorBikou b WHERE NOT EXISTS (SELECT 1 FROM Tor t "
         u"WHERE t.Code = b.TorCode)) + (SELECT COUNT(*) FROM Zan z WHERE NOT EXISTS "
         u"(SELECT 1 FROM Tor t WHERE t.Code = z.Code))"_s},
        {"chart header not matching its renewal intake",
         u"SELECT COUNT(*) FROM Carte c WHERE NOT EXISTS (SELECT 1 FROM Uketuke u "
         u"WHERE u.Dno = c.Dno AND u.TorCode = c.TorCode AND u.Hizuke = c.Hizuke AND u.Kubun = 1)"_s},
        {"content or default advance of no category",
         u"SELECT (SELECT COUNT(*) FROM BNaiyo n WHERE NOT EXISTS (SELECT 1 FROM Bunrui b "
         u"WHERE b.Code = n.BCode)) + (SELECT COUNT(*) FROM BTatekae t WHERE NOT EXISTS "
         u"(SELECT 1 FROM BNaiyo n WHERE n.BCode = t.BCode AND n.Code = t.Code "
         u"AND n.Kubun = t.Kubun))"_s},
        // The commission takes the intake's renewal only with both its dates:
        // an intake saved without them leaves the commission's as they were.
        {"intake and commission validity differ",
         u"SELECT COUNT(*) FROM Jutaku j JOIN Uketuke u ON u.Dno = j.UDno "
         u"WHERE u.KosinYoteiBi IS NOT NULL AND u.EKosinYoteiBi IS NOT NULL AND ("
         u"j.KosinYoteiBi IS NOT u.KosinYoteiBi OR j.EKosinYoteiBi IS NOT u.EKosinYoteiBi "
         u"OR j.KosinN <> u.KosinN OR j.KosinT <> u.KosinT)"_s},
    };
}

// Rules every case table (intake, estimate, commission) and every row
// table keeps alike.
std::vector<StoredDataRule> caseTableRules() {
    // Ends up with 13 rules: one for each of the three case tables, then five for each of the two
    // line tables. The texts repeat from table to table, so only the SQL tells which table a rule
    // is about.
    std::vector<StoredDataRule> rules;
    for (const char16_t* table : {u"Uketuke", u"Mitumori", u"Jutaku"}) {
        // A content is identified by BCode, Code and Kubun together; a match on two of them is not
        // enough. A case that fails on both content and qualification still counts once, as the
        // two tests are joined by OR.
        rules.push_back({"case of an unknown content or qualification",
                         u"SELECT COUNT(*) FROM %1 c WHERE NOT EXISTS (SELECT 1 FROM BNaiyo n "
                         u"WHERE n.BCode = c.BCode AND n.Code = c.Code AND n.Kubun = c.Kubun) "
                         u"OR NOT EXISTS (SELECT 1 FROM Tantou t WHERE t.Code = c.Sikaku)"_s.arg(
                             QString::fromUtf16(table))});
    }
    // Each tuple ties a line table to its own advance and expense tables. Keep the three names of
    // a tuple together: a mixed-up pair would still be valid SQL but would compare estimates with
    // the rows of commissions.
    for (const auto& [line, advances, expenses] :
         {std::tuple{u"Mitumori"_s, u"MTatekae"_s, u"MKeihi"_s},
          std::tuple{u"Jutaku"_s, u"JTatekae"_s, u"JKeihi"_s}}) {
        // Advance rows repeat the content key of their line, so changing a line's content without
        // replacing its advance rows makes those rows count here. Expense rows are matched by
        // number and line alone.
        rules.push_back({"advance row without its line or of another content",
                         u"SELECT COUNT(*) FROM %2 r WHERE NOT EXISTS (SELECT 1 FROM %1 l "
                         u"WHERE l.Dno = r.Dno AND l.DEda = r.DEda AND l.BCode = r.BCode "
                         u"AND l.Code = r.Code AND l.Kubun = r.Kubun)"_s.arg(line, advances)});
        // Only ZeiFlag 1 marks a taxable row. A row with ZeiFlag 0 and Zei 100 is counted, while a
        // taxable row with Zei 0 passes.
        rules.push_back({"expense row without its line, or a tax on a non-taxable row",
                         u"SELECT COUNT(*) FROM %2 r WHERE (r.ZeiFlag <> 1 AND r.Zei <> 0) "
                         u"OR NOT EXISTS (SELECT 1 FROM %1 l WHERE l.Dno = r.Dno "
                         u"AND l.DEda = r.DEda)"_s.arg(line, expenses)});
        // An IraiGaku of 0 means no contract amount, and then both discount fields must be 0.
        // Otherwise the billed total must meet it exactly. Billed adds the discounts, so a
        // reduction is stored as a negative number: Hosyuu 100000, Zei 10000, Gensen 10210 and
        // Nebiki -790 give 99000. Both placeholders are filled by one arg call, so inserted text
        // is not searched for further markers.
        rules.push_back(
            {"line not at its contract amount, or a discount without one",
             u"SELECT COUNT(*) FROM %1 WHERE (IraiGaku <> 0 AND %2 <> IraiGaku) "
             u"OR (IraiGaku = 0 AND (Nebiki <> 0 OR NebikiZei <> 0))"_s.arg(line, Billed)});
        // SUM over no rows is NULL, so COALESCE makes a line without advance rows require a
        // Tatekae of 0 instead of slipping through the comparison.
        rules.push_back(
            {"advance total not the sum of the line's rows",
             u"SELECT COUNT(*) FROM %1 l WHERE l.Tatekae <> COALESCE((SELECT SUM(Gaku) "
             u"FROM %2 r WHERE r.Dno = l.Dno AND r.DEda = l.DEda), 0)"_s.arg(line, advances)});
        // The rows are summed per line before the join, and the left join keeps lines that have
        // none, whose totals must then be 0. Taxable rows of 1000 with tax 100 and 500 with tax
        // 50, plus a non-taxable 300, require Keihi 1500, KZei 150 and NZKeihi 300.
        rules.push_back(
            {"expense totals not the sums of the line's rows",
             u"SELECT COUNT(*) FROM %1 l LEFT JOIN (SELECT Dno, DEda, "
             u"SUM(CASE WHEN ZeiFlag = 1 THEN Gaku ELSE 0 END) AS k, "
             u"SUM(CASE WHEN ZeiFlag = 1 THEN Zei ELSE 0 END) AS kz, "
             u"SUM(CASE WHEN ZeiFlag = 1 THEN 0 ELSE Gaku END) AS nz FROM %2 GROUP BY Dno, DEda) r "
             u"ON r.Dno = l.Dno AND r.DEda = l.DEda WHERE l.Keihi <> COALESCE(r.k, 0) "
             u"OR l.KZei <> COALESCE(r.kz, 0) OR l.NZKeihi <> COALESCE(r.nz, 0)"_s.arg(line,
                                                                                       expenses)});
    }
    return rules;
}

// Intakes that have a chart header are left out of the count. With five intakes of a content, two
// of them under a number found in Carte, Hindo must be 3; a content no intake uses must stand at
// 0.
std::vector<StoredDataRule> useCountRules() {
    return {
        {"content use count not the intakes the chart took",
         u"SELECT COUNT(*) FROM BNaiyo n WHERE n.Hindo <> (SELECT COUNT(*) FROM Uketuke u "
         u"WHERE u.BCode = n.BCode AND u.Code = n.Code AND u.Kubun = n.Kubun "
         u"AND NOT EXISTS (SELECT 1 FROM Carte c WHERE c.Dno = u.Dno))"_s},
    };
}

namespace {

// The generated office deletes no line, so every link names a stored line.
std::vector<StoredDataRule> mirroredLinkRules() {
    // Unlike the mirror rules in linkRules, a link to a line that is not stored counts here as
    // well. Both directions are needed: if estimate 5 names commission 7 while that commission's
    // MDno is 0, only the second query sees it.
    return {
        {"estimate link of a commission not mirrored",
         u"SELECT COUNT(*) FROM Jutaku j WHERE j.MDno <> 0 AND NOT EXISTS (SELECT 1 FROM Mitumori "
         u"m "
         u"WHERE m.Dno = j.MDno AND m.DEda = j.MEda AND m.JDno = j.Dno AND m.JEda = j.DEda)"_s},
        {"commission link of an estimate not mirrored",
         u"SELECT COUNT(*) FROM Mitumori m WHERE m.JDno <> 0 AND NOT EXISTS (SELECT 1 FROM Jutaku "
         u"j "
         u"WHERE j.Dno = m.JDno AND j.DEda = m.JEda AND j.MDno = m.Dno AND j.MEda = m.DEda)"_s},
    };
}

// Payments are summed per commission without the retainer slips, so a bill of 50000 passes with
// 20000 and 30000 paid and fails at one yen more. Commissions without payments drop out of the
// join. Billed is used there without an alias, so the subquery must not expose a column named like
// one of its parts.
std::vector<StoredDataRule> amountRules() {
    // The counter query yields 0 or 1, not a number of rows. A counter table holds the next
    // number: after three printed invoices its highest Dno is 4, and an empty table counts as 1,
    // meaning none printed. The opening balance's closing date is padded to compare as text; a
    // Sime of 31 in February gives 2024-02-31, which still sorts between 2024-02-29 and
    // 2024-03-01.
    return {
        {"intake advances not its content's default advances",
         u"SELECT COUNT(*) FROM Uketuke u WHERE u.Tatekae <> COALESCE((SELECT SUM(b.Gaku) "
         u"FROM BTatekae b WHERE b.BCode = u.BCode AND b.Code = u.Code AND b.Kubun = u.Kubun), 0)"_s},
        {"case paid more than billed, or paid before it was billed",
         u"SELECT COUNT(*) FROM Jutaku j JOIN (SELECT UDno, DEda, SUM(Gaku) AS paid, "
         u"MIN(Hizuke) AS firstDay FROM Dny WHERE NOT "_s +
             Retainer +
             u" GROUP BY UDno, DEda) p ON p.UDno = j.Dno AND p.DEda = j.DEda "
             u"WHERE j.SeikyuHizuke IS NULL OR p.firstDay < j.SeikyuHizuke OR p.paid > "_s +
             Billed},
        {"invoice or estimate counter not at the outputs made",
         u"SELECT ((SELECT COALESCE(MAX(Dno), 1) FROM SeiDno) - 1 "
         u"- (SELECT COUNT(*) FROM Jutaku WHERE SeiPrt = 1)) != 0 "
         u"OR ((SELECT COALESCE(MAX(Dno), 1) FROM MitDno) - 1 "
         u"- (SELECT COUNT(*) FROM Mitumori WHERE MitPrt = 1)) != 0"_s},
        {"opening balance not one per client before its first bill",
         u"SELECT (SELECT COUNT(*) FROM (SELECT Code FROM Zan GROUP BY Code HAVING COUNT(*) > 1)) "
         u"+ (SELECT COUNT(*) FROM Zan z WHERE z.Gaku <= 0 OR NOT EXISTS (SELECT 1 FROM Jutaku "
         u"WHERE TorCode = z.Code AND SeikyuHizuke > printf('%04d-%02d-%02d', z.Nen, z.Getudo, "
         u"z.Sime)) OR EXISTS (SELECT 1 FROM Jutaku WHERE TorCode = z.Code AND SeikyuHizuke <= "
         u"printf('%04d-%02d-%02d', z.Nen, z.Getudo, z.Sime)))"_s},
    };
}

// Gaps show as the highest number less the count: 1, 2, 4 gives 4 - 3 = 1. A slip has several
// lines under one Dno, hence the DISTINCT. The query needs rows in both tables, because MAX over
// none is NULL and turns the whole sum NULL. LAG gives the first row no predecessor, so it is
// never out of order.
std::vector<StoredDataRule> orderRules() {
    // Dates not yet set are NULL and pass the comparisons, so an approval without an application
    // needs its own test. Billing months are compared as year * 12 + month, which carries over the
    // year end: with closing day 20, a bill of 2024-12-25 gives 24301, the same as Nen 2025 and
    // Getudo 1. A closing day of 31 never moves a bill to the next month.
    return {
        {"intake or slip numbered out of date order, or with gaps",
         u"SELECT (SELECT COUNT(*) FROM (SELECT Hizuke, LAG(Hizuke) OVER (ORDER BY Dno) AS p "
         u"FROM Uketuke) WHERE Hizuke < p) + (SELECT COUNT(*) FROM (SELECT Hizuke, "
         u"LAG(Hizuke) OVER (ORDER BY Dno) AS p FROM Dny) WHERE Hizuke < p) "
         u"+ (SELECT MAX(Dno) - COUNT(*) FROM Uketuke) "
         u"+ (SELECT MAX(Dno) - COUNT(DISTINCT Dno) FROM Dny)"_s},
        {"estimate dated before its intake, or printed before it was made",
         u"SELECT COUNT(*) FROM Mitumori m JOIN Uketuke u ON u.Dno = m.UDno "
         u"WHERE m.Hizuke < u.Hizuke OR (m.MitPrt = 1) <> (m.MitumoriHizuke IS NOT NULL) "
         u"OR m.MitumoriHizuke < m.Hizuke"_s},
        {"commission dated before its intake or its estimate",
         u"SELECT COUNT(*) FROM Jutaku j JOIN Uketuke u ON u.Dno = j.UDno "
         u"WHERE j.Hizuke < u.Hizuke OR (j.MDno <> 0 AND j.Hizuke < (SELECT m.Hizuke "
         u"FROM Mitumori m WHERE m.Dno = j.MDno AND m.DEda = j.MEda))"_s},
        {"application, approval, billing or renewal dates out of order",
         u"SELECT COUNT(*) FROM Jutaku WHERE SinseiHizuke < Hizuke OR NinkaHizuke < SinseiHizuke "
         u"OR (NinkaHizuke IS NOT NULL AND SinseiHizuke IS NULL) OR SeikyuHizuke < Hizuke "
         u"OR EKosinYoteiBi < KosinYoteiBi OR KosinHizuke <= KosinYoteiBi "
         u"OR KosinHizuke > date(EKosinYoteiBi, '+1 day')"_s},
        {"billing marks incomplete",
         u"SELECT COUNT(*) FROM Jutaku WHERE (SeiPrt = 1) <> (SeikyuHizuke IS NOT NULL) "
         u"OR (SeikyuHizuke IS NULL AND (Nen <> 0 OR Getudo <> 0))"_s},
        {"billing month off the client's closing day",
         u"SELECT COUNT(*) FROM Jutaku j JOIN Tor t ON t.Code = j.TorCode "
         u"WHERE j.SeikyuHizuke IS NOT NULL AND j.Nen * 12 + j.Getudo <> "
         u"CAST(strftime('%Y', j.SeikyuHizuke) AS INTEGER) * 12 "
         u"+ CAST(strftime('%m', j.SeikyuHizuke) AS INTEGER) + CASE WHEN t.Sime <> 31 "
         u"AND CAST(strftime('%d', j.SeikyuHizuke) AS INTEGER) > t.Sime THEN 1 ELSE 0 END"_s},
        {"renewal marks without a renewal",
         u"SELECT COUNT(*) FROM Jutaku j WHERE (j.KosinHizuke IS NOT NULL AND (j.KosinFlag <> 0 "
         u"OR NOT EXISTS (SELECT 1 FROM Carte c WHERE c.TorCode = j.TorCode "
         u"AND c.Hizuke = j.KosinHizuke))) OR (j.KosinFlag = -1 AND j.KosinHizuke IS NOT NULL)"_s},
        {"notes out of date order or before their intake",
         u"SELECT COUNT(*) FROM UketukeBiko a JOIN Uketuke u ON u.Dno = a.Dno "
         u"WHERE a.Hizuke < u.Hizuke OR EXISTS (SELECT 1 FROM UketukeBiko b WHERE b.Dno = a.Dno "
         u"AND b.MEda > a.MEda AND b.Hizuke < a.Hizuke)"_s},
    };
}

} // namespace

std::vector<StoredDataRule> consistencyRules() {
    std::vector<StoredDataRule> rules = linkRules();
    // The braces need lists of one type, and each is copied into more, so begin and end belong to
    // the same vector. A further list of rules that hold after deletions can be added here.
    for (auto more : {caseTableRules(), useCountRules()})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

// The only way to reach the three lists it joins, which are local to this file. They presume an
// office whose lines were never deleted and whose numbers run from 1 in date order; ordinary
// stored data may break them without being inconsistent.
std::vector<StoredDataRule> generatedHistoryRules() {
    std::vector<StoredDataRule> rules = mirroredLinkRules();
    for (auto more : {amountRules(), orderRules()})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

} // namespace kadrelo::fixtures
