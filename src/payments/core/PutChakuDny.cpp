#include "payments/core/PutChakuDny.h"

#include "payments/core/SlipRecord.h"
#include "platform/text/ShiftJis.h"
#include "platform/text/TypedDate.h"
#include "startup/core/Catalog.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

// The description as Naiyo stores it, with the retainer suffix kept whole:
// cut off, it would no longer be found as the intake's retainer slip.
QString retainerNaiyo(const QString& description) {
    const QString text = NzSpace(description);
    const QStringView suffix(RetainerSuffix);
    const qsizetype size = schema::findField(u"Dny", u"Naiyo")->size;
    // Lengths are counted in Shift-JIS bytes, as the field size is, not in characters. Only a text
    // that is too long and ends with the suffix needs the special cut below.
    if (size == 0 || shiftJisLength(text) <= size || !text.endsWith(suffix))
        return FieldVal(u"Dny", u"Naiyo", text).toText();
    // The name gets what the suffix leaves over: with a field of 50 bytes and a suffix of 10, at
    // most 40 bytes of the name remain.
    return leftShiftJisBytes(QStringView(text).chopped(suffix.size()),
                             size - shiftJisLength(suffix)) +
           suffix.toString();
}

} // namespace

std::int32_t PutChakuDny(db::Database& db, std::int32_t udno, std::int16_t /*ueda*/,
                         std::int32_t torCode, QStringView dateText, QStringView amountText,
                         QStringView kindText, const QString& description, QStringView slipNo) {
    const std::int32_t preferred = ValLng(slipNo);
    const Currency amount = ValNumCur(amountText);
    const db::Value kind = FieldVal(u"Dny", u"Kubun", kindText.toString());
    const QString naiyo = retainerNaiyo(description);

    db::Transaction tx(db);
    std::int32_t written = 0;
    // The test for a positive number comes first, so "0" runs no query and counts as no line.
    const bool lineExists =
        preferred > 0 &&
        !db.query(u"SELECT Eda FROM Dny WHERE Dno = ? AND Eda = 1"_s, {preferred}).isEmpty();
    if (lineExists && amount.isZero()) {
        db.execute(u"DELETE FROM Dny WHERE Dno = ? AND Eda = 1"_s, {preferred});
    } else if (lineExists) {
        // The date text is not parsed on this path, so an unreadable date does not stop a change
        // of amount.
        db.execute(u"UPDATE Dny SET Gaku = ?, Naiyo = ?, Kubun = ? WHERE Dno = ? AND Eda = 1"_s,
                   {amount, naiyo, kind, preferred});
        written = preferred;
    } else if (!amount.isZero()) {
        // Only a new slip needs the date. Throwing here leaves the function before its commit.
        const std::optional<QDate> date = parseTypedDate(dateText);
        if (!date)
            throw ConversionError(u"入金日付が日付ではありません: '%1'"_s.arg(dateText));
        written = insertNumbered(
            db, u"Dny", NumberField::Dno,
            [&](std::int32_t number) {
                db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, "
                           u"DEda) VALUES (?, 1, ?, ?, ?, ?, ?, ?, 1)"_s,
                           {number, torCode, *date, amount, naiyo, kind, udno});
            },
            preferred);
    }
    tx.commit();
    return written;
}

} // namespace kadrelo::payments
