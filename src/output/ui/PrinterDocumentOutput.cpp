/*
 * Sends a finished PDF either to a modal preview window or straight to the default printer, and
 * returns the outcome as an OutputResult. The printers and UI services are held by reference and
 * used on each call, so both must outlive this object.
 */
#include "output/ui/PrinterDocumentOutput.h"

#include "platform/print/PdfPreview.h"
#include "platform/print/Printers.h"
#include "platform/ui/UiServices.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

PrinterDocumentOutput::PrinterDocumentOutput(print::Printers& printers, ui::UiServices& ui,
                                             QWidget* dialogParent)
    : m_printers(printers), m_ui(ui), m_dialogParent(dialogParent) {}

OutputResult PrinterDocumentOutput::output(const QString& pdfPath, Mode mode) {
    if (mode == Mode::Preview) {
        print::PdfPreview preview(pdfPath, m_printers, m_ui, m_dialogParent);
        // Loading is checked before the window is run, so a file that cannot be shown gives a
        // failed result naming its path, not an empty preview.
        if (!preview.isLoaded())
            return OutputResult::failed(u"プレビューを表示できません: "_s + pdfPath);
        // The preview accepts only once its print button has printed.
        return m_ui.execModal(preview) == QDialog::Accepted ? OutputResult::sentToPrinter()
                                                            : OutputResult::previewClosed();
    }
    // Asked anew for each job, so a default printer changed between two documents counts for the
    // second.
    const QString printer = m_printers.defaultPrinter();
    if (printer.isEmpty())
        return OutputResult::failed(u"プリンタが設定されていません。"_s);
    const print::PrinterResult printed = m_printers.printPdf(printer, pdfPath);
    if (!printed.succeeded)
        return OutputResult::failed(u"プリンタ "_s + printer + u" に印刷できませんでした: "_s +
                                    printed.failure);
    return OutputResult::sentToPrinter();
}

} // namespace kadrelo::output
