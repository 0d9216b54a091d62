// The named entries by which one window opens another on a record: `init`
// as the menus call it, and the `Exec` family with their own arguments.
// Each kind of call is its own type, so a slip number can never reach a
// window that expects a client code.
#pragma once

#include "startup/core/TaskArgument.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace kadrelo::entries {

// `init`: the window prepared as a menu opens it.
struct Init {
    TaskArgument argument;
    bool operator==(const Init&) const = default;
};

// `Exec`(aTorCode): the client register on a client.
struct ExecClient {
    std::int32_t aTorCode = 0;
    bool operator==(const ExecClient&) const = default;
};

// `Exec`(aDno): the payment-slip window on a slip.
struct ExecSlip {
    std::int32_t aDno = 0;
    bool operator==(const ExecSlip&) const = default;
};

// `Exec`(aTorCode, aDno): the client chart on an intake; the commission and
// estimate windows making their lines from an intake's transfer.
struct ExecIntake {
    std::int32_t aTorCode = 0;
    std::int32_t aDno = 0;
    bool operator==(const ExecIntake&) const = default;
};

// `JExec`: the commission window on a commission of an intake and estimate.
struct JExec {
    std::int32_t aTorCode = 0;
    std::int32_t aUDno = 0;
    std::int32_t aMDno = 0;
    std::int32_t aJDno = 0;
    bool operator==(const JExec&) const = default;
};

// `MExec`: the estimate window on an estimate of an intake.
struct MExec {
    std::int32_t aTorCode = 0;
    std::int32_t aUDno = 0;
    std::int32_t aMDno = 0;
    bool operator==(const MExec&) const = default;
};

// `EtcExec`: the commission window on a client's commission.
struct EtcExec {
    std::int32_t aTorCode = 0;
    std::int32_t aDno = 0;
    bool operator==(const EtcExec&) const = default;
};

} // namespace kadrelo::entries

namespace kadrelo {

using TaskEntry =
    std::variant<entries::Init, entries::ExecClient, entries::ExecSlip, entries::ExecIntake,
                 entries::JExec, entries::MExec, entries::EtcExec>;

// The entry's method name ("init", "Exec", "JExec", …), for messages.
QString entryName(const TaskEntry& entry);

} // namespace kadrelo
