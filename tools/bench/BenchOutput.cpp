/*
 * Stands in for showing a document: a missing PDF is a failure, an existing one has its size kept.
 */
#include "bench/BenchOutput.h"

#include <QFileInfo>

namespace kadrelo::bench {

output::OutputResult KeptDocuments::output(const QString& pdfPath, Mode) {
    const QFileInfo pdf(pdfPath);
    if (!pdf.exists())
        return output::OutputResult::failed(QStringLiteral("no PDF was made"));
    pdfSizes.push_back(pdf.size());
    return output::OutputResult::previewClosed();
}

} // namespace kadrelo::bench
