/*
 * Checks the date, opens a transaction, reads the client's closing day once and then writes the
 * payments in order, each under a number from insertNumbered. The result is filled along the way
 * and is meaningful only after the commit at the end.
 */
#include "payments/core/CasePaymentSave.h"

#include "platform/text/Blanks.h"
#include "platform/text/TypedDate.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr std::int16_t CasePaymentKind = 1;

db::Value slipText(const CasePayment& payment) {
    return FieldVal(u"Dny", u"Naiyo",
                    NzSpace(trimBlanks(payment.category) + u' ' + trimBlanks(payment.content)));
}

} // namespace

CasePaymentSaveResult saveCasePayments(db::Database& db, std::int32_t torCode, QStringView dateText,
                                       const std::vector<CasePayment>& payments) {
    // Parsed before the transaction opens, so a bad date returns without touching the database.
    const std::optional<QDate> date = parseTypedDate(dateText);
    if (!date)
        return {.badDate = true, .slipNumbers = {}};

    CasePaymentSaveResult result;
    db::Transaction tx(db);
    const std::int16_t sime = static_cast<std::int16_t>(TorSime(db, torCode));
    for (const CasePayment& payment : payments) {
        // The 0 keeps slipNumbers in step with `payments`: amounts 500, 0, 300 give number, 0,
        // number, and the caller can match them by index.
        if (payment.amount.isZero()) {
            result.slipNumbers.push_back(0);
            continue;
        }
        result.slipNumbers.push_back(
            insertNumbered(db, u"Dny", NumberField::Dno, [&](std::int32_t number) {
                db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, "
                           u"UDno, DEda) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                           {number, torCode, *date, payment.amount, slipText(payment),
                            CasePaymentKind, sime, payment.dno, payment.deda});
            }));
    }
    tx.commit();
    return result;
}

} // namespace kadrelo::payments
