// The receipts of the case payment window, printed through the program's
// output context by the printer choice made just before: the receipt run
// over the rows a save left, and the receipt of one row, which asks which
// receipt is wanted when the row is not paid in full. A receipt that fails
// stops what is being printed and is shown.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::payments {

// The printer choice; true when the user confirmed it.
bool chooseReceiptPrinter(AppContext& app, QWidget* parent);

// Each row's receipt, from the top: its commission's when the row is paid in
// full, else the slip's written for it; `context` names the window in a
// failure report.
void printReceiptRun(AppContext& app, const QString& context, const std::vector<QStringList>& rows);

// The receipt of one row. A row neither paid in full nor given a slip asks
// whether the payments made (a part paid before: `showPayments` opens the
// line's payment list) or the unpaid part are wanted.
void printRowReceipt(AppContext& app, const QString& context, const QStringList& cells,
                     const std::function<void()>& showPayments);

} // namespace kadrelo::payments
