// Creating commission or estimate lines from the intake lines chosen on the
// client chart. Each chosen line that has no line of the kind yet is made
// under the intake's number and line: copied from its twin (the estimate
// line for a commission, the commission line for an estimate) with its
// advance and expense rows and a back-link written on both sides, or built
// from the intake line with the business content's default advances.
//
// A line's key held by another row (a renewal commission takes the next
// free number, which may be this intake's) is never overwritten: the line
// is skipped and reported. One call is one transaction: a database error
// leaves none of its lines.
#pragma once

#include "commission/core/LineKind.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Session.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::commission {

// One intake line chosen for transfer, with the date confirmed for it
// (not a date: today).
struct ChosenLine {
    std::int16_t line = 0;
    QDate date;
};

// The lines the transfer picker left in TempDno, in its order.
std::vector<ChosenLine> chosenLinesFromTempDno(const db::Database& db);

struct LineCreation {
    enum class Result {
        Created,      // `number` is the new line
        AlreadyThere, // the intake line has its line already: `number`
        KeyHeld,      // another row holds the key; `message` says so
        NoIntake,     // the intake line is gone; nothing was written
    };
    std::int16_t line = 0;
    Result result = Result::Created;
    DnoDEda number;
    QString message;
};

class LineCreator {
public:
    LineCreator(Session& session, LineKind kind);

    std::vector<LineCreation> create(std::int32_t torCode, std::int32_t udno,
                                     const std::vector<ChosenLine>& chosen);

private:
    LineCreation createLine(std::int32_t torCode, std::int32_t udno, const ChosenLine& chosen);
    void copyFromTwin(std::int32_t udno, std::int16_t line, QDate date, DnoDEda twin);
    bool buildFromIntake(std::int32_t torCode, std::int32_t udno, std::int16_t line, QDate date);
    void copyIntakeRenewal(std::int32_t udno, std::int16_t line);
    void clearRows(std::int32_t dno, std::int16_t line);

    Session& m_session;
    const LineTraits& m_traits;
    const LineTraits& m_twin;
};

} // namespace kadrelo::commission
