/*
 * Stores an OfficeModel, already complete in memory, as rows of the office tables. writeOffice
 * hands the model to one helper per group of tables: clients, intakes, estimates, commissions,
 * slips with balances, and the output counters. The helpers copy the model's vectors in the order
 * they have; nothing is sorted or summed here. Estimates and commissions are both CaseLines, so
 * they share the column list, the value list and LineRowWriter, which stores their advance and
 * expense rows.
 */
#include "genoffice/OfficeWriter.h"

#include "genoffice/TableWriter.h"

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Client::since is not among the 26 columns and stays in the model. An unset barcode goes in as
// Null, which differs from an empty text.
void writeClients(db::Database& db, const OfficeModel& model) {
    TableWriter tor(db, u"Tor",
                    {u"Code"_s,     u"Kana"_s,     u"Namae"_s, u"Ryaku"_s,   u"KubunCode"_s,
                     u"Kaisya"_s,   u"KabuFlag"_s, u"Yagou"_s, u"Keisyou"_s, u"Tanto"_s,
                     u"Katagaki"_s, u"TKeisyou"_s, u"Yubin"_s, u"Addr1"_s,   u"Addr2"_s,
                     u"Addr3"_s,    u"Tel0"_s,     u"Tel1"_s,  u"Tel2"_s,    u"Fax"_s,
                     u"keitai"_s,   u"eMail"_s,    u"Sime"_s,  u"Syokai"_s,  u"Rank"_s,
                     u"barcode"_s});
    for (const Client& c : model.clients)
        tor.add({c.code,  c.kana,    c.namae,  c.ryaku,    c.kubunCode,      c.kaisya, c.kabuFlag,
                 c.yagou, c.keisyou, c.tanto,  c.katagaki, c.tkeisyou,       c.yubin,  c.addr1,
                 c.addr2, c.addr3,   c.tel0,   c.tel1,     c.tel2,           c.fax,    c.keitai,
                 c.eMail, c.sime,    c.syokai, c.rank,     orNull(c.barcode)});
    TableWriter notes(db, u"TorBikou", {u"TorCode"_s, u"Eda"_s, u"Komoku"_s, u"Namae"_s});
    for (const ClientNote& n : model.clientNotes)
        notes.add({n.torCode, n.eda, n.komoku, n.namae});
}

// An intake has a single line here, so Eda is 1 in Uketuke and in its notes and documents; Dno
// with Eda ties them together, and MEda numbers the rows below. NyukinKubun is written as 0.
void writeIntakes(db::Database& db, const OfficeModel& model) {
    TableWriter uketuke(db, u"Uketuke",
                        {u"Dno"_s, u"Eda"_s, u"TorCode"_s, u"Hizuke"_s, u"Sikaku"_s, u"BCode"_s,
                         u"Code"_s, u"Kubun"_s, u"Hosyuu"_s, u"Zei"_s, u"Tatekae"_s, u"IraiGaku"_s,
                         u"Nyukin"_s, u"NyukinKubun"_s, u"KosinN"_s, u"KosinT"_s, u"KosinYoteiBi"_s,
                         u"EKosinYoteiBi"_s});
    for (const Intake& u : model.intakes)
        uketuke.add({u.dno, 1, u.torCode, u.hizuke, u.sikaku, u.content.bcode, u.content.code,
                     u.content.kubun, u.hosyuu, u.zei, u.tatekae, u.iraiGaku, u.nyukin, 0, u.kosinN,
                     u.kosinT, u.kosinYoteiBi, u.eKosinYoteiBi});
    TableWriter notes(db, u"UketukeBiko",
                      {u"Dno"_s, u"Eda"_s, u"MEda"_s, u"TorCode"_s, u"Hizuke"_s, u"Biko"_s});
    for (const IntakeNote& n : model.intakeNotes)
        notes.add({n.dno, 1, n.meda, n.torCode, n.hizuke, n.biko});
    TableWriter documents(db, u"UketukeSiryo",
                          {u"Dno"_s, u"Eda"_s, u"MEda"_s, u"TorCode"_s, u"Siryo"_s});
    for (const IntakeDocument& d : model.intakeDocuments)
        documents.add({d.dno, 1, d.meda, d.torCode, d.siryo});
    TableWriter carte(db, u"Carte", {u"Dno"_s, u"TorCode"_s, u"Hizuke"_s});
    for (const ChartHeader& h : model.chartHeaders)
        carte.add({h.dno, h.torCode, h.hizuke});
}

// The fields estimate and commission lines share, in the order of
// caseLineValues.
QStringList caseLineColumns() {
    // These 22 names come first in both Mitumori and Jutaku, followed by each table's own columns.
    // A name added here needs a value at the same place in caseLineValues, or the values after it
    // no longer match their columns.
    return {u"Dno"_s,      u"DEda"_s,   u"UDno"_s,   u"UEda"_s,    u"TorCode"_s, u"Hizuke"_s,
            u"Sikaku"_s,   u"BCode"_s,  u"Code"_s,   u"Kubun"_s,   u"Hosyuu"_s,  u"Zei"_s,
            u"Tatekae"_s,  u"Keihi"_s,  u"KZei"_s,   u"NZKeihi"_s, u"Nebiki"_s,  u"NebikiZei"_s,
            u"IraiGaku"_s, u"Gensen"_s, u"KosinN"_s, u"KosinT"_s};
}

// kosinN and kosinT are parameters because CaseLine lacks them: a Commission passes its own, an
// Estimate has none and passes 0. DEda is 1 here and in LineRowWriter, so the rows find their line
// by Dno and DEda.
db::Params caseLineValues(const CaseLine& l, std::int16_t kosinN, std::int16_t kosinT) {
    const LineAmounts& a = l.amounts;
    return {l.dno,     1,        l.udno,          orNull(l.ueda), l.torCode,
            l.hizuke,  l.sikaku, l.content.bcode, l.content.code, l.content.kubun,
            a.hosyuu,  a.zei,    a.tatekae,       a.keihi,        a.kzei,
            a.nzKeihi, a.nebiki, a.nebikiZei,     a.iraiGaku,     a.gensen,
            kosinN,    kosinT};
}

// Advance and expense rows of estimate or commission lines.
class LineRowWriter {
public:
    // Takes the table names because the estimate and commission versions have the same columns.
    // Both statements are prepared once and kept for the whole run of lines.
    LineRowWriter(db::Database& db, QStringView advances, QStringView expenses)
        : m_advances(db, advances,
                     {u"Dno"_s, u"DEda"_s, u"BCode"_s, u"Code"_s, u"Kubun"_s, u"Eda"_s,
                      u"TatekaeCode"_s, u"Namae"_s, u"Gaku"_s}),
          m_expenses(db, expenses,
                     {u"Dno"_s, u"DEda"_s, u"Eda"_s, u"KeihiCode"_s, u"Namae"_s, u"Gaku"_s,
                      u"Zei"_s, u"ZeiFlag"_s}) {}

    // Advance rows store their own content key, not line.content, because they keep the key the
    // line had when they were written. A line without advances or expenses adds nothing here.
    void add(const CaseLine& line) {
        for (const AdvanceRow& r : line.advances)
            m_advances.add({line.dno, 1, r.content.bcode, r.content.code, r.content.kubun, r.eda,
                            r.tatekaeCode, r.namae, r.gaku});
        for (const ExpenseRow& r : line.expenses)
            m_expenses.add({line.dno, 1, r.eda, r.keihiCode, r.namae, r.gaku, r.zei, r.zeiFlag});
    }

private:
    TableWriter m_advances;
    TableWriter m_expenses;
};

void writeEstimates(db::Database& db, const OfficeModel& model) {
    TableWriter mitumori(db, u"Mitumori",
                         caseLineColumns() +
                             QStringList{u"JDno"_s, u"JEda"_s, u"MitPrt"_s, u"MitumoriHizuke"_s});
    LineRowWriter rows(db, u"MTatekae", u"MKeihi");
    for (const Estimate& e : model.estimates) {
        db::Params values = caseLineValues(e, 0, 0);
        // Four values after the shared 22, in the order of the QStringList above.
        values.insert(values.end(), {e.jdno, e.jeda, e.mitPrt, e.mitumoriHizuke});
        mitumori.add(values);
        rows.add(e);
    }
}

void writeCommissions(db::Database& db, const OfficeModel& model) {
    TableWriter jutaku(db, u"Jutaku",
                       caseLineColumns() +
                           QStringList{u"MDno"_s, u"MEda"_s, u"KosinYoteiBi"_s, u"EKosinYoteiBi"_s,
                                       u"SeiPrt"_s, u"SeikyuHizuke"_s, u"Nen"_s, u"Getudo"_s,
                                       u"SinseiHizuke"_s, u"NinkaHizuke"_s, u"NinkaNo"_s,
                                       u"KosinHizuke"_s, u"KosinFlag"_s, u"DelF"_s});
    LineRowWriter rows(db, u"JTatekae", u"JKeihi");
    for (const Commission& c : model.commissions) {
        db::Params values = caseLineValues(c, c.kosinN, c.kosinT);
        // Fourteen more values, 36 in all. The closing 0 is DelF, for which Commission has no
        // field.
        values.insert(values.end(),
                      {c.mdno, orNull(c.meda), c.kosinYoteiBi, c.eKosinYoteiBi, c.seiPrt,
                       c.seikyuHizuke, c.nen, c.getudo, c.sinseiHizuke, c.ninkaHizuke,
                       orNull(c.ninkaNo), c.kosinHizuke, orNull(c.kosinFlag), 0});
        jutaku.add(values);
        rows.add(c);
    }
}

// Balances are stored as the model gives them, not worked out from the slips. An unset Sime
// becomes Null, which is not the same as 0.
void writeSlipsAndBalances(db::Database& db, const OfficeModel& model) {
    TableWriter dny(db, u"Dny",
                    {u"Dno"_s, u"Eda"_s, u"TorCode"_s, u"Hizuke"_s, u"Gaku"_s, u"Naiyo"_s,
                     u"Kubun"_s, u"Sime"_s, u"UDno"_s, u"DEda"_s});
    for (const SlipLine& s : model.slips)
        dny.add({s.dno, 1, s.torCode, s.hizuke, s.gaku, s.naiyo, 1, orNull(s.sime), s.udno, 1});
    TableWriter zan(db, u"Zan", {u"Code"_s, u"Nen"_s, u"Getudo"_s, u"Sime"_s, u"Gaku"_s});
    for (const Balance& b : model.balances)
        zan.add({b.code, b.nen, b.getudo, b.sime, b.gaku});
}

// The invoice and estimate counters stand where the outputs left them: an
// empty counter becomes 2 at the first output, then grows by one.
void writeCounters(db::Database& db, const OfficeModel& model) {
    // With no outputs the table gets no row, which is the empty counter that the first output
    // starts from. Five outputs store 6: 2 after the first, then 3, 4, 5 and 6.
    const auto write = [&](QStringView table, int outputs) {
        if (outputs > 0)
            TableWriter(db, table, {u"Dno"_s}).add({outputs + 1});
    };
    write(u"SeiDno", model.invoicesPrinted);
    write(u"MitDno", model.estimatesPrinted);
}

} // namespace

// No transaction is opened here. A TableWriter throws for an unknown column only when its table's
// turn comes, with earlier tables already written, so the caller must be ready to roll back. The
// writeOffice in MasterWriter.cpp is a different function, kept apart by its unnamed namespace.
void writeOffice(db::Database& db, const OfficeModel& model) {
    writeClients(db, model);
    writeIntakes(db, model);
    writeEstimates(db, model);
    writeCommissions(db, model);
    writeSlipsAndBalances(db, model);
    writeCounters(db, model);
}

} // namespace kadrelo::genoffice
