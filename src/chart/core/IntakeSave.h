// The write button of the chart: the intake on screen stored as its
// Uketuke row (line 1), and the change carried into what hangs on it — the
// use counters of the business contents, the retainer slip, the
// classification, validity and contract amount of the intake's own
// estimate and commission (found by their back-link to the intake and its
// client, so a renewal commission bearing the same number is never
// touched), and the notes and documents staged for the intake. All of it
// is one transaction: a refusal or a failure leaves every table as it was
// (a database error rises to the caller after the rollback).
//
// A new intake takes the number shown, or the next free one when that was
// taken meanwhile (told to the user). A loaded intake is written only
// while its row still names the client shown; a row the chart did not
// load is never updated.
#pragma once

#include "chart/core/IntakeEntry.h"
#include "chart/core/IntakeRecord.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Session.h"

#include <QString>

#include <cstdint>

namespace kadrelo::chart {

struct IntakeSaveRequest {
    std::int32_t torCode = 0; // the client the chart shows
    std::int32_t number = 0;  // the intake number shown
    IntakeBaseline baseline;  // the loaded intake's, or a new intake's zeros
    IntakeEntry entry;
};

struct IntakeSaveResult {
    enum class Status {
        Saved,
        NoClient,         // "得意先が選択されていません。"
        NoNumber,         // "受付Noがおかしいです。"
        NoStaff,          // "取扱が選択されていません。"
        NoBusiness,       // "業務が選択されていません。"
        NoDate,           // "受付日を入れて下さい。": the day box takes the focus
        BadAmount,        // an amount or interval beyond its field
        ChangedElsewhere, // the loaded row is gone or names another client
    };
    Status status = Status::Saved;
    // A refusal: what to show. Saved: the notice that the number moved, or "".
    QString message;
    std::int32_t number = 0; // the number written
    // The estimate and commission lines that took a new contract amount or
    // staff and were recomputed: the chart opens them (MExec, then JExec)
    // once the save is committed. 0 and 0 when none.
    DnoDEda estimate;
    DnoDEda commission;

    bool saved() const { return status == Status::Saved; }
};

IntakeSaveResult saveIntake(Session& session, const IntakeSaveRequest& request);

} // namespace kadrelo::chart
