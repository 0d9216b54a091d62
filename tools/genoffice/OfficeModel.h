// The generated office held in memory before it is written: one struct per
// stored record, with the fields the tables give them. Optional fields are
// the ones the program leaves unset (stored as Null).
#pragma once

#include "genoffice/MasterCatalog.h"

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::genoffice {

struct Client {
    std::int32_t code = 0;
    QString kana, namae, ryaku;
    std::int16_t kubunCode = 1;
    QString kaisya;
    std::int16_t kabuFlag = 0;
    QString yagou, keisyou, tanto, katagaki, tkeisyou;
    QString yubin, addr1, addr2, addr3;
    QString tel0, tel1, tel2, fax, keitai, eMail;
    std::int16_t sime = 0;
    QString syokai, rank;
    std::optional<QString> barcode;
    QDate since; // the day the office registered the client
};

struct ClientNote {
    std::int32_t torCode = 0;
    std::int16_t eda = 0;
    QString komoku, namae;
};

struct Intake {
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QDate hizuke;
    std::int16_t sikaku = 0;
    ContentKey content;
    Currency hosyuu, zei, tatekae, iraiGaku, nyukin;
    std::int16_t kosinN = 0, kosinT = 0;
    QDate kosinYoteiBi, eKosinYoteiBi;
};

struct IntakeNote {
    std::int32_t dno = 0;
    std::int16_t meda = 0;
    std::int32_t torCode = 0;
    QDate hizuke;
    QString biko;
};

struct IntakeDocument {
    std::int32_t dno = 0;
    std::int16_t meda = 0;
    std::int32_t torCode = 0;
    QString siryo;
};

struct ChartHeader {
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QDate hizuke;
};

// An advance row of an estimate or commission line; its BCode, Code and
// Kubun are those of the line when the row was written.
struct AdvanceRow {
    std::int16_t eda = 0;
    ContentKey content;
    std::int16_t tatekaeCode = 0;
    QString namae;
    Currency gaku;
};

struct ExpenseRow {
    std::int16_t eda = 0;
    std::int16_t keihiCode = 0;
    QString namae;
    Currency gaku;
    Currency zei;
    std::int16_t zeiFlag = 1; // 1 taxable, 2 not taxable
};

// The stored amounts of an estimate or commission line.
struct LineAmounts {
    Currency hosyuu, zei, tatekae, keihi, kzei, nzKeihi, nebiki, nebikiZei, iraiGaku, gensen;

    // What the client is billed: the amounts with their signs, less the
    // withholding.
    Currency billedTotal() const {
        return hosyuu + zei + tatekae + keihi + kzei + nzKeihi + nebiki + nebikiZei - gensen;
    }
};

// What estimate and commission lines share.
struct CaseLine {
    std::int32_t dno = 0;
    std::int32_t udno = 0;
    std::optional<std::int16_t> ueda = 1;
    std::int32_t torCode = 0;
    QDate hizuke;
    std::int16_t sikaku = 0;
    ContentKey content;
    LineAmounts amounts;
    std::vector<AdvanceRow> advances;
    std::vector<ExpenseRow> expenses;
};

struct Estimate : CaseLine {
    std::int32_t jdno = 0;
    std::int16_t jeda = 0;
    std::int16_t mitPrt = 0;
    QDate mitumoriHizuke;
};

struct Commission : CaseLine {
    std::int32_t mdno = 0;
    std::optional<std::int16_t> meda = 0;
    std::int16_t kosinN = 0, kosinT = 0;
    QDate kosinYoteiBi, eKosinYoteiBi;
    std::int16_t seiPrt = 0;
    QDate seikyuHizuke;
    std::int16_t nen = 0, getudo = 0;
    QDate sinseiHizuke, ninkaHizuke;
    std::optional<QString> ninkaNo;
    QDate kosinHizuke;
    std::optional<std::int16_t> kosinFlag;
};

struct SlipLine {
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    QDate hizuke;
    Currency gaku;
    QString naiyo;
    std::optional<std::int16_t> sime; // the retainer write leaves it unset
    std::int32_t udno = 0;
};

struct Balance {
    std::int32_t code = 0;
    std::int16_t nen = 0, getudo = 0, sime = 0;
    Currency gaku;
};

struct OfficeModel {
    std::vector<Client> clients; // in code order
    std::vector<ClientNote> clientNotes;
    std::vector<Intake> intakes; // in number order
    std::vector<IntakeNote> intakeNotes;
    std::vector<IntakeDocument> intakeDocuments;
    std::vector<ChartHeader> chartHeaders;
    std::vector<Estimate> estimates;
    std::vector<Commission> commissions;
    std::vector<SlipLine> slips; // in number order
    std::vector<Balance> balances;
    int invoicesPrinted = 0;
    int estimatesPrinted = 0;
};

} // namespace kadrelo::genoffice
