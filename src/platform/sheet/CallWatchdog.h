// Bounds the time of calls into the office: armed before a call and disarmed
// after it, it runs its expiry action (ending the office process) when the
// call has not come back in time. The ended process makes the blocked call
// fail, so no call can hang the program for ever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kadrelo::sheet {

class CallWatchdog {
public:
    explicit CallWatchdog(std::function<void()> onExpiry);
    ~CallWatchdog();
    CallWatchdog(const CallWatchdog&) = delete;
    CallWatchdog& operator=(const CallWatchdog&) = delete;

    void arm(std::chrono::milliseconds timeout);
    // True when the time ran out since arm.
    bool disarm();

private:
    void watch();

    std::function<void()> m_onExpiry;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_expired = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace kadrelo::sheet
