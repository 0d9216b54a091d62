/*
 * Checks the intake entry, converts it to typed values and writes it with its dependent records.
 * rowOf does the checking without touching the database and gives either a row or a refusal;
 * saveIntake goes on only with a row that passed. Inside one transaction it writes the Uketuke row
 * ahead of the dependent records, because that settles the number under which the slip, the
 * classification, the renewal data, the estimate and commission and the staged notes follow.
 */
#include "chart/core/IntakeSave.h"

#include "chart/core/IntakeMessages.h"
#include "chart/core/StagedNotes.h"
#include "commission/core/CaseRecordWrites.h"
#include "payments/core/PutChakuDny.h"
#include "payments/core/SlipRecord.h"
#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"
#include "startup/core/MasterLookups.h"
#include "startup/core/Numbering.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

using Status = IntakeSaveResult::Status;

// The entry as the row stores it.
struct IntakeRow {
    ContentKey content;
    std::int16_t sikaku = 0;
    QDate hizuke;
    Currency hosyuu, zei, tatekae, iraiGaku, nyukin;
    std::int16_t kosinN = 0, kosinT = 0;
    QDate kosinYoteiBi, eKosinYoteiBi; // null when the box holds no date
};

IntakeSaveResult refused(Status status, const QString& message) {
    IntakeSaveResult result;
    result.status = status;
    result.message = message;
    return result;
}

// A renewal box's number as a 16-bit field takes it (rounded half to even).
std::int16_t interval(const QString& text) {
    // Half to even under the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4. The range is
    // tested on the double, since casting a value beyond 16 bits would be undefined.
    const double value = std::nearbyint(ValNum(text));
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw ConversionError(u"更新期間が大きすぎます: '%1'"_s.arg(text));
    return static_cast<std::int16_t>(value);
}

QDate dateOrNull(const QString& text) {
    // Text that is no date becomes a null date and not a refusal, unlike the intake date.
    return parseTypedDate(text).value_or(QDate());
}

// The checks before anything is read or written, in the order the user is
// told of them; the row's values when they pass.
std::variant<IntakeRow, IntakeSaveResult> rowOf(const IntakeSaveRequest& request) {
    const IntakeEntry& entry = request.entry;
    IntakeRow row;
    row.content = ContentKey::fromItem(entry.category, entry.contentItem);
    if (request.torCode <= 0)
        return refused(Status::NoClient, u"得意先が選択されていません。"_s);
    if (request.number <= 0)
        return refused(Status::NoNumber, u"受付Noがおかしいです。"_s);
    if (entry.staff == 0)
        return refused(Status::NoStaff, u"取扱が選択されていません。"_s);
    if (row.content.bcode == 0 || row.content.code == 0)
        return refused(Status::NoBusiness, u"業務が選択されていません。"_s);
    const std::optional<QDate> date = entry.date();
    if (!date)
        return refused(Status::NoDate, u"受付日を入れて下さい。"_s);
    // Letters in an amount are refused, never read as 0: a fee of 0 or a
    // retainer of 0 (which deletes the retainer slip) must be typed.
    if (const std::optional<IntakeAmount> bad = firstBadAmount(entry))
        return refused(Status::BadAmount, amountRefusal(amountCaption(*bad)));
    // ConversionError is the one exception turned into a refusal here; interval throws it for a
    // renewal box such as 40000, above 32767.
    try {
        row.sikaku = static_cast<std::int16_t>(entry.staff);
        row.hizuke = *date;
        row.hosyuu = TypedAmount(entry.fee);
        row.zei = TypedAmount(entry.tax);
        row.tatekae = TypedAmount(entry.advances);
        row.iraiGaku = TypedAmount(entry.contract);
        row.nyukin = TypedAmount(entry.retainer);
        row.kosinN = interval(entry.years);
        row.kosinT = interval(entry.months);
    } catch (const ConversionError& error) {
        return refused(Status::BadAmount, error.message());
    }
    row.kosinYoteiBi = dateOrNull(entry.validFrom);
    row.eKosinYoteiBi = dateOrNull(entry.validTo);
    return row;
}

// The fields the save writes besides the key, and their values.
const QStringList WrittenFields{u"Hizuke"_s,   u"Sikaku"_s,       u"BCode"_s,        u"Code"_s,
                                u"Kubun"_s,    u"Hosyuu"_s,       u"Zei"_s,          u"Tatekae"_s,
                                u"IraiGaku"_s, u"Nyukin"_s,       u"NyukinKubun"_s,  u"KosinN"_s,
                                u"KosinT"_s,   u"KosinYoteiBi"_s, u"EKosinYoteiBi"_s};

// The values stand in the order of WrittenFields, and both statements rely on it; the literal 0 is
// NyukinKubun. A column added there needs its value at the same place here.
db::Params fieldValues(const IntakeRow& row) {
    return {row.hizuke, row.sikaku, row.content.bcode, row.content.code, row.content.kubun,
            row.hosyuu, row.zei,    row.tatekae,       row.iraiGaku,     row.nyukin,
            0,          row.kosinN, row.kosinT,        row.kosinYoteiBi, row.eKosinYoteiBi};
}

void insertRow(db::Database& db, std::int32_t number, std::int32_t torCode, const IntakeRow& row) {
    db::Params params{number, torCode};
    const db::Params values = fieldValues(row);
    params.insert(params.end(), values.begin(), values.end());
    const QString placeholders = QStringList(params.size(), u"?"_s).join(u", "_s);
    db.execute(u"INSERT INTO Uketuke (Dno, TorCode, %1, Eda) VALUES (%2, 1)"_s.arg(
                   WrittenFields.join(u", "_s), placeholders),
               params);
}

void updateRow(db::Database& db, std::int32_t number, const IntakeRow& row) {
    db::Params params = fieldValues(row);
    // Goes last because the WHERE placeholder follows those of SET. The join leaves the final
    // field without its placeholder, which the pattern supplies.
    params.push_back(number);
    db.execute(u"UPDATE Uketuke SET %1 = ? WHERE Dno = ? AND Eda = 1"_s.arg(
                   WrittenFields.join(u" = ?, "_s)),
               params);
}

void countUse(db::Database& db, const ContentKey& content, QStringView sign) {
    commission::BNaiyoHindo(db, content.bcode, content.code, content.kubun, sign);
}

} // namespace

IntakeSaveResult saveIntake(Session& session, const IntakeSaveRequest& request) {
    const auto checked = rowOf(request);
    if (const auto* refusal = std::get_if<IntakeSaveResult>(&checked))
        return *refusal;
    const IntakeRow& row = std::get<IntakeRow>(checked);
    const std::int32_t torCode = request.torCode;
    const IntakeBaseline& baseline = request.baseline;
    db::Database& db = session.db();

    // Opened before the stored row is read, so the check of the client and the writes that rest on
    // it fall in one transaction.
    db::Transaction tx(db);
    IntakeSaveResult result;
    ContentKey storedContent; // a new row counts as none
    std::int32_t retainerSlip = 0;
    if (baseline.stored) {
        const db::Recordset stored =
            db.query(u"SELECT TorCode, BCode, Code, Kubun FROM Uketuke WHERE Dno = ? AND Eda = 1"_s,
                     {request.number});
        if (stored.eof() || stored.field(0).toLong() != torCode)
            return refused(Status::ChangedElsewhere, changedElsewhereMessage(request.number));
        storedContent = {static_cast<std::int32_t>(stored.field(1).toLong()),
                         static_cast<std::int32_t>(stored.field(2).toLong()),
                         static_cast<std::int16_t>(stored.field(3).toLong())};
        // The use counters follow the row as stored now, so a change another
        // window saved meanwhile is not counted twice.
        if (storedContent != row.content) {
            countUse(db, storedContent, u"-");
            countUse(db, row.content, u"+");
        }
        updateRow(db, request.number, row);
        result.number = request.number;
        retainerSlip = ChakuDno(db, result.number, 1);
    } else {
        countUse(db, row.content, u"+");
        // The number comes as an argument because it need not be the one shown: with 120 taken,
        // the row may go in as 121.
        result.number = insertNumbered(
            db, u"Uketuke", NumberField::Dno,
            [&](std::int32_t number) { insertRow(db, number, torCode, row); }, request.number);
        if (result.number != request.number)
            result.message = movedNumberMessage(result.number);
    }
    const std::int32_t number = result.number;
    const ContentKey& content = row.content;

    // An existing slip goes through even with a retainer of 0, so that it can be removed; only no
    // slip together with 0 is passed over.
    if (retainerSlip > 0 || !row.nyukin.isZero()) {
        payments::PutChakuDny(db, number, 1, torCode, request.entry.dateText(),
                              row.nyukin.toString(), u"1",
                              BNaiyoFullName(db, content.bcode, content.code, content.kubun) +
                                  QString::fromUtf16(payments::RetainerSuffix),
                              QString::number(retainerSlip));
    }
    // True for a new intake, as storedContent is still empty while rowOf has refused a business
    // without codes. For a loaded one the content is compared with the row as stored, the staff
    // with the value at loading.
    if (storedContent != content || row.sikaku != baseline.sikaku)
        commission::PutGyomu(db, number, torCode, content.bcode, content.code, content.kubun,
                             row.sikaku);
    // Called on every save that gets here, with the dates as typed and not as converted into the
    // row.
    commission::PutJutKosin(db, number, torCode, request.entry.validFrom, request.entry.validTo,
                            row.kosinN, row.kosinT);
    // A new intake's baseline holds zeros and staff 0 was refused, so a new intake enters here
    // too, even with no contract amount. A lookup follows only when the call before it returns
    // true; otherwise the result keeps its 0 and 0.
    if (row.sikaku != baseline.sikaku || row.iraiGaku != baseline.iraiGaku) {
        if (commission::OpenMitIrai(session, number, row.iraiGaku, torCode, row.sikaku))
            result.estimate = GetMitDnoEda(db, number, 1, torCode);
        if (commission::OpenJutIrai(session, number, row.iraiGaku, torCode, row.sikaku))
            result.commission = GetJutDnoEda(db, number, 1, torCode);
    }
    // The staged rows still carry the number shown, so both numbers are needed: shown 120 and
    // written 121 puts them under 121. This comes before the commit so that notes and intake are
    // stored together.
    moveStagedNotes(db, request.number, number);
    tx.commit();
    return result;
}

} // namespace kadrelo::chart
