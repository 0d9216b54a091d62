#include "platform/db/RowStream.h"

#include "platform/db/Cursor.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace kadrelo::db {

namespace {

// Small enough that the first screen of rows comes a few milliseconds after
// the read starts, large enough that handing over costs nothing to speak of.
constexpr std::size_t BatchRows = 256;
// Batches read ahead of the window at most.
constexpr std::size_t WaitingBatches = 64;
// Batches read out and kept to be filled again: the read takes no new
// memory (nor the faults of its first touch) for each batch.
constexpr std::size_t SpareBatches = 4;
// How often a read waiting for room asks whether it is being stopped.
constexpr std::chrono::milliseconds StopCheck{10};

} // namespace

struct RowStream::Handover {
    std::mutex lock;
    std::condition_variable changed;
    QStringList columns;
    std::deque<RowBatch> batches;
    std::vector<RowBatch> spare; // read out, to be filled again
    bool ended = false;
    std::exception_ptr error;
    // The stream is gone: the read stops at its next batch.
    bool closed = false;

    // In the read's thread: false when the stream no longer wants it.
    bool handOver(RowBatch batch, const BackgroundRead& reading) {
        std::unique_lock held(lock);
        while (batches.size() >= WaitingBatches && !closed && !reading.stopping())
            changed.wait_for(held, StopCheck);
        if (closed || reading.stopping())
            return false;
        batches.push_back(std::move(batch));
        changed.notify_all();
        return true;
    }
    // In the read's thread: a batch read out, emptied, or none.
    std::optional<RowBatch> spareBatch() {
        const std::lock_guard held(lock);
        if (spare.empty())
            return std::nullopt;
        RowBatch batch = std::move(spare.back());
        spare.pop_back();
        batch.clear();
        return batch;
    }
    void end(std::exception_ptr failure) {
        const std::lock_guard held(lock);
        error = std::move(failure);
        ended = true;
        changed.notify_all();
    }
};

RowStream::RowStream(BackgroundRead& reading, const Database& db, const QString& sql,
                     const Params& params)
    : m_reading(reading), m_handover(std::make_shared<Handover>()) {
    auto work = [handover = m_handover, &reading, sql, params](const Database& reader) {
        try {
            Cursor cursor(reader, sql, params);
            const int columns = static_cast<int>(cursor.row().columns().size());
            {
                const std::lock_guard held(handover->lock);
                handover->columns = cursor.row().columns();
            }
            // Texts take about what they took in the batches before.
            std::size_t textBytes = 0;
            const auto emptyBatch = [&] {
                if (std::optional<RowBatch> spare = handover->spareBatch())
                    return std::move(*spare);
                RowBatch batch(columns);
                batch.reserve(BatchRows, textBytes);
                return batch;
            };
            RowBatch batch = emptyBatch();
            while (cursor.next()) {
                cursor.copyRowTo(batch);
                if (batch.size() >= BatchRows) {
                    textBytes = std::max(textBytes, batch.textBytes());
                    if (!handover->handOver(std::exchange(batch, emptyBatch()), reading))
                        return;
                }
            }
            if (!batch.empty() && !handover->handOver(std::move(batch), reading))
                return;
            handover->end(nullptr);
        } catch (...) {
            handover->end(std::current_exception());
        }
    };
    reading.start(db, std::move(work), [] {});
}

RowStream::~RowStream() {
    {
        const std::lock_guard held(m_handover->lock);
        m_handover->closed = true;
        m_handover->changed.notify_all();
    }
    m_reading.stop();
}

RowStream::Next RowStream::next(std::chrono::milliseconds wait) {
    if (m_ended)
        return Next::End;
    if (++m_next >= m_batch.size() && !takeBatch(wait))
        return m_ended ? Next::End : Next::NotYet;
    m_current = RowBatch::Row(m_batch, m_next);
    m_row.standOn(m_current);
    return Next::Row;
}

bool RowStream::takeBatch(std::chrono::milliseconds wait) {
    std::unique_lock held(m_handover->lock);
    Handover& handover = *m_handover;
    handover.changed.wait_for(held, wait,
                              [&] { return !handover.batches.empty() || handover.ended; });
    if (handover.batches.empty()) {
        if (!handover.ended)
            return false;
        m_ended = true;
        m_row = Recordset();
        if (handover.error)
            std::rethrow_exception(handover.error);
        return false;
    }
    if (m_row.columns().isEmpty())
        m_row = Recordset(handover.columns, {});
    if (handover.spare.size() < SpareBatches && !m_batch.empty())
        handover.spare.push_back(std::move(m_batch));
    m_batch = std::move(handover.batches.front());
    handover.batches.pop_front();
    handover.changed.notify_all();
    m_next = 0;
    return true;
}

} // namespace kadrelo::db
