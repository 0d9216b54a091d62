// The payment and deadline save paths, one maker each, gathered by
// paymentAndDeadlinePaths().
#pragma once

#include "SavePath.h"

namespace kadrelo::reliability {

SavePath slipPath();          // SlipPaths.cpp
SavePath casePaymentPath();   // SlipPaths.cpp
SavePath kosinCasePath();     // RenewalPaths.cpp
SavePath renewalPath();       // RenewalPaths.cpp
SavePath listedRenewalPath(); // RenewalPaths.cpp
SavePath dateSavePath();      // DateSavePath.cpp
SavePath printMarkPath();     // PrintMarkPath.cpp

} // namespace kadrelo::reliability
