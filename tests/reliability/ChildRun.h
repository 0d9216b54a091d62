// The parent's side of reliability-child: starting it on a data folder,
// reading the receipts it printed, and killing it with SIGKILL.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace kadrelo::reliability {

struct ChildRequest {
    QString dataFolder;
    QString path;
    int from = 1;
    int rounds = 1;
    bool prepare = false;
};

struct ChildResult {
    QStringList receipts; // the receipts of the rounds committed, in order
    QStringList locked;   // "number message" of the rounds the engine refused as locked
    bool killed = false;
    int exitCode = 0; // -1: ended by a signal
    QString errorOutput;
};

// Runs the child to its end (at most `limit`); throws when it does not end.
ChildResult runChild(const ChildRequest& request,
                     std::chrono::milliseconds limit = std::chrono::seconds(60));

// When to kill a child: once it has printed `receipts` receipts, and then
// `delay` later (0 receipts: during its start-up).
struct KillMoment {
    int receipts = 0;
    std::chrono::microseconds delay{0};
};

// Starts the child and kills it at that moment; a child that ends before
// it is not killed. Only the complete lines it printed count.
ChildResult runAndKill(const ChildRequest& request, KillMoment moment);

// Starts the child, waits until it is logged in, runs `whenReady` and
// only then lets it begin its rounds; waits for its end.
ChildResult runAfter(const ChildRequest& request, const std::function<void()>& whenReady);

// Starts several children at once and waits for all of them.
std::vector<ChildResult> runTogether(const std::vector<ChildRequest>& requests,
                                     std::chrono::milliseconds limit = std::chrono::seconds(90));

} // namespace kadrelo::reliability
