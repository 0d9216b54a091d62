// A DocumentOutput that keeps every document it is given, with its mode and
// the bytes of its PDF, instead of showing or printing it; it fails with the
// given reason when one is set. The print layer's stand-in in tests.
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
        return output::OutputResult::success();
    }

    std::vector<Document> documents;
    QString failure;
};

} // namespace kadrelo::fixtures
