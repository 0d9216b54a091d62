// A DocumentOutput that keeps every document it is given, with its mode and
// the bytes of its PDF, instead of showing or printing it; it fails with the
// given reason when one is set, and its preview is printed from or only
// closed as the test says. The print layer's stand-in in tests.
#pragma once

#include "output/core/DocumentOutput.h"

#include <QByteArray>
#include <QFile>

#include <vector>

namespace kadrelo::fixtures {

class RecordingOutput : public output::DocumentOutput {
public:
    struct Document {
        Mode mode;
        QByteArray pdf;
    };

    output::OutputResult output(const QString& pdfPath, Mode mode) override {
        if (!failure.isEmpty())
            return output::OutputResult::failed(failure);
        QFile file(pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            return output::OutputResult::failed(QStringLiteral("no PDF"));
        documents.push_back({mode, file.readAll()});
        if (mode == Mode::Preview && !printFromPreview)
            return output::OutputResult::previewClosed();
        return output::OutputResult::sentToPrinter();
    }

    std::vector<Document> documents;
    QString failure;
    bool printFromPreview = true;
};

} // namespace kadrelo::fixtures
