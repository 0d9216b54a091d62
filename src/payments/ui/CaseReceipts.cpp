/*
 * Prints the receipts of payment grid rows, with receiptOf deciding from a row's cells which kind
 * applies. The run and the single row both go through printReceipts, which opens one output
 * context for the job, shows an output error and then closes the context. The run asks nothing and
 * passes over rows not paid in full that have no slip, while the single row puts questions to the
 * user for them.
 */
#include "payments/ui/CaseReceipts.h"

#include "output/core/EX.h"
#include "output/core/ExError.h"
#include "output/core/Receipts.h"
#include "output/ui/Prt_frm.h"
#include "payments/core/CasePaymentGrid.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/FailureReport.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

namespace column = case_column;

// QStringList::value gives an empty text for a column the row lacks, so a short row does not fail
// on the index.
std::int32_t numberIn(const QStringList& cells, int col) {
    return static_cast<std::int32_t>(ValNum(cells.value(col)));
}

// One EX serves the whole job, so an ExError thrown inside print also ends its loop and the later
// receipts are not printed. The catch does not return, so ExQuit still runs after the alert.
void printReceipts(AppContext& app, const QString& context,
                   const std::function<void(output::EX&)>& print) {
    output::EX ex(app.session, app.output.engine, app.output.documents, app.dataFolder);
    try {
        runReported(app.ui, context, [&] { print(ex); });
    } catch (const output::ExError& failure) {
        ShowAlert(app.ui, failure.description());
    }
    ex.ExQuit();
}

} // namespace

bool chooseReceiptPrinter(AppContext& app, QWidget* parent) {
    output::Prt_frm choice(app.session, app.ui, app.output.printers, parent);
    app.ui.execModal(choice);
    return choice.flag != 0;
}

void printReceiptRun(AppContext& app, const QString& context,
                     const std::vector<QStringList>& rows) {
    printReceipts(app, context, [&](output::EX& ex) {
        for (const QStringList& cells : rows) {
            switch (receiptOf(cells)) {
            case RowReceipt::Commission:
                // A row without a commission number above 0 prints nothing, and the run goes on
                // with the next row.
                if (const std::int32_t dno = numberIn(cells, column::Dno); dno > 0)
                    output::PrtRyosyuJut(app.session, ex, dno);
                break;
            case RowReceipt::Slip:
                output::PrtRyosyuDny(app.session, ex, numberIn(cells, column::SlipNo));
                break;
            case RowReceipt::NothingPaid:
            case RowReceipt::PartPaid:
                break;
            }
        }
    });
}

void printRowReceipt(AppContext& app, const QString& context, const QStringList& cells,
                     const std::function<void()>& showPayments) {
    const std::int32_t dno = numberIn(cells, column::Dno);
    switch (receiptOf(cells)) {
    case RowReceipt::Commission:
        printReceipts(app, context,
                      [&](output::EX& ex) { output::PrtRyosyuJut(app.session, ex, dno); });
        return;
    case RowReceipt::Slip:
        printReceipts(app, context, [&](output::EX& ex) {
            output::PrtRyosyuDny(app.session, ex, numberIn(cells, column::SlipNo));
        });
        return;
    // Yes opens the payment list and ends here. No goes on to the question about the unpaid part,
    // which a row with nothing paid reaches at once; No there too prints nothing.
    case RowReceipt::PartPaid:
        if (AskYesNo(app.ui, u"入金済の領収書を印刷しますか"_s, u"はい"_s, u"いいえ"_s)) {
            showPayments();
            return;
        }
        break;
    case RowReceipt::NothingPaid:
        break;
    }
    if (AskYesNo(app.ui, u"未入金分領収書を印刷しますか"_s, u"はい"_s, u"いいえ"_s)) {
        printReceipts(app, context,
                      [&](output::EX& ex) { output::PrtRyosyuMinyu(app.session, ex, dno); });
    }
}

} // namespace kadrelo::payments
