/*
 * One background thread sleeps until a deadline is set or passes, and runs the expiry action
 * itself. The other methods change the shared state under the mutex and leave the waiting to that
 * thread.
 */
#include "platform/sheet/CallWatchdog.h"

namespace kadrelo::sheet {

// The thread starts using the other members at once, so m_thread must stay declared last.
CallWatchdog::CallWatchdog(std::function<void()> onExpiry)
    : m_onExpiry(std::move(onExpiry)), m_thread([this] { watch(); }) {}

CallWatchdog::~CallWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CallWatchdog::arm(std::chrono::milliseconds timeout) {
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + timeout;
        m_expired = false;
    }
    m_changed.notify_all();
}

bool CallWatchdog::disarm() {
    std::lock_guard lock(m_mutex);
    m_deadline.reset();
    return m_expired;
}

void CallWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_deadline) {
            m_changed.wait(lock);
            continue;
        }
        // Waiting releases the lock, so arm or disarm may have changed the deadline meanwhile; a
        // timeout counts when the same deadline still stands.
        const auto deadline = *m_deadline;
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_deadline &&
            *m_deadline == deadline) {
            m_expired = true;
            m_deadline.reset();
            // Under the lock: the caller cannot disarm, and so cannot replace
            // what the action ends, while it runs.
            m_onExpiry();
        }
    }
}

} // namespace kadrelo::sheet
