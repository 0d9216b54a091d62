// Where a finished document goes: the PDF of the filled workbook is shown in
// the preview window or sent as a print job to the chosen printer. The print
// layer implements this; tests use a fake that keeps what it was given.
#pragma once

#include <QString>

namespace kadrelo::output {

struct OutputResult {
    bool succeeded = false;
    // The document reached a printer: as a print job, or through the
    // preview's print button. A preview closed without printing did not.
    bool printed = false;
    QString failure; // why not, when it did not succeed

    static OutputResult sentToPrinter() { return {true, true, {}}; }
    static OutputResult previewClosed() { return {true, false, {}}; }
    static OutputResult failed(const QString& why) { return {false, false, why}; }
};

class DocumentOutput {
public:
    enum class Mode { Preview, Print };

    virtual ~DocumentOutput() = default;
    // Returns when the preview has been closed or the job handed to the
    // printing system; the file may be removed after that.
    virtual OutputResult output(const QString& pdfPath, Mode mode) = 0;
};

} // namespace kadrelo::output
