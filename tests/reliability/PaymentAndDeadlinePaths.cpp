/*
 * Builds the payment and deadline save paths into one list, in a fixed order.
 */
#include "PaymentAndDeadlinePathParts.h"

namespace kadrelo::reliability {

std::vector<SavePath> paymentAndDeadlinePaths() {
    return {slipPath(),     casePaymentPath(), kosinCasePath(),    renewalPath(),
            dateSavePath(), printMarkPath(),   listedRenewalPath()};
}

} // namespace kadrelo::reliability
