// The address-label run of the label window: one label for each distinct
// row of TempDM, in client-code order, on sheets laid out as UserOP codes
// 10 to 17 say, starting at the label the user names so that a partly used
// sheet can be fed again. Blank labels fill the places before the first
// client: blank rows (Code 0, -1, ...) are written into TempDM for the run
// and taken out again after it, whether it printed or failed. Each sheet is
// one print-script page on the target the printer choice gave.
#pragma once

#include "output/core/DMLabelScript.h"
#include "output/core/DMLayout.h"
#include "output/core/PB.h"
#include "platform/print/DrawingTarget.h"
#include "startup/core/Session.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::output {

// Where the sheets go: the printer or the preview, and where the chosen
// printer's printable area begins on the paper (whole millimetres).
struct DMDestination {
    print::DrawingTarget* target = nullptr;
    QPoint printableOffsetMm;
};

// The window's part of a run.
class DMPublishSteps {
public:
    virtual ~DMPublishSteps() = default;
    // The printer choice, without its Excel-copy box; nothing when the user
    // cancelled it.
    virtual std::optional<DMDestination> choosePrinter() = 0;
    virtual void showWait(const QString& text) = 0;
    virtual void hideWait() = 0;
};

enum class DMPublishOutcome { Printed, NoLabels, LayoutRefused, Cancelled, Failed };

struct DMPublishResult {
    DMPublishOutcome outcome = DMPublishOutcome::Printed;
    // For the message window; empty when there is nothing to tell.
    QString message;
};

class DMPublish {
public:
    DMPublish(const Session& session, PB& pb, DMPublishSteps& steps);

    // 印刷: the first label at the row and column typed (from 1; empty or 0
    // counts as 1).
    DMPublishResult print(const QString& startRow, const QString& startColumn);

private:
    DMPublishResult Publish(const DMLayout& layout, std::int16_t skip);
    // The blank rows before the first client label.
    void Karaset(std::int16_t skip);
    void PublishDM(const std::vector<DMLabelRow>& rows, const DMLayoutTwips& layout,
                   print::DrawingTarget& target);

    const Session& m_session;
    PB& m_pb;
    DMPublishSteps& m_steps;
};

// The rows of TempDM, identical rows once, by client code.
std::vector<DMLabelRow> DMLabelRows(const db::Database& db);

} // namespace kadrelo::output
