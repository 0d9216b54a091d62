// The invoice and estimate writer: one document for one line on the
// template "請求書", in layout 1 or 2, with as many pages as its detail rows
// need, output as the printer choice said, and the line marked only once
// the document is on paper or saved as a copy. A print route calls it once
// per chosen line, after the line's totals have been recomputed and stored,
// and shows the result's message when it has one.
#pragma once

#include "output/core/EX.h"
#include "output/core/SeiMitFigures.h"
#include "output/core/SeiMitKind.h"
#include "startup/core/Session.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::output {

struct SeiMitRequest {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QDate date;
    std::int32_t torCode = 0;
    SeiMitKind kind = SeiMitKind::Invoice;
    SeiMitLayout layout = SeiMitLayout::Separate;
    // The remark typed in the print picker, printed as it stands.
    QString remark;
};

struct SeiMitResult {
    enum class Status {
        Issued,     // printed or saved as a copy, and the line marked; `message`
                    // tells of a copy that could not be saved
        NotIssued,  // the preview was closed without printing: nothing marked
        Refused,    // no client or no line chosen: `message` says which
        NoDocument, // no number, or the line is no longer stored
        Failed,     // the document or its marks could not be made: `message`
    };
    Status status = Status::NoDocument;
    // For the message window; empty when there is nothing to say.
    QString message;
};

// "No.{Dno}-{DEda} の請求書を出力できませんでした。" ("見積書" for an
// estimate) and the reason on the next line.
QString notOutputMessage(const SeiMitRequest& request, const QString& reason);
// "No.{Dno}-{DEda} の請求書は印刷しましたが、Excelの写しを保存できませんでした。"
// and the reason: the document is issued and marked all the same.
QString copyNotSavedMessage(const SeiMitRequest& request, const QString& reason);

// The template invoices and estimates are written on.
inline constexpr QStringView SeiMitTemplate = u"請求書";

class SeiMitWriter {
public:
    SeiMitWriter(Session& session, EX& ex);

    SeiMitResult PrtSeiMit(const SeiMitRequest& request);

private:
    // What the output did; throws ExError when a step of it failed.
    ExOutcome writeDocument(const SeiMitRequest& request, const SeiMitFigures& figures,
                            const std::vector<DetailRow>& details);
    void prepareFirstPage();
    void writeFeeBlock(const SeiMitFigures& figures, SeiMitLayout layout);
    void writeDetails(const std::vector<DetailRow>& details);
    void writeTotals(const SeiMitFigures& figures, SeiMitLayout layout, int page);
    SeiMitResult mark(const SeiMitRequest& request, const QString& message = {});

    Session& m_session;
    EX& m_ex;
};

} // namespace kadrelo::output
