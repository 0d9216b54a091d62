// A query's rows read on a reading connection in a thread of its own and
// handed over in batches, then read here one at a time as a Cursor's are:
// the engine steps through a long list beside the window while the window
// builds and shows the rows already handed over. What waits to be taken is
// bounded, so a window that stops taking holds a few batches, not the list.
#pragma once

#include "platform/db/BackgroundRead.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowBatch.h"

#include <chrono>
#include <memory>

namespace kadrelo::db {

class RowStream {
public:
    // Starts reading; `reading` runs the read and outlives the stream. A
    // statement that cannot be prepared fails the first next().
    RowStream(BackgroundRead& reading, const Database& db, const QString& sql,
              const Params& params);
    // Stops the read where it stands; the file is no longer read.
    ~RowStream();
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    enum class Next { Row, NotYet, End };
    // Moves to the next row, waiting at most `wait` for one to be handed
    // over. Throws the read's DbError; the stream has then ended.
    Next next(std::chrono::milliseconds wait);
    // The current row, as a recordset of that one row.
    const Recordset& row() const { return m_row; }

private:
    struct Handover;
    // Takes the batch next in line, waiting at most `wait`; false when
    // none came.
    bool takeBatch(std::chrono::milliseconds wait);

    BackgroundRead& m_reading;
    std::shared_ptr<Handover> m_handover;
    RowBatch m_batch;
    std::size_t m_next = 0;
    RowBatch::Row m_current{m_batch, 0};
    Recordset m_row;
    bool m_ended = false;
};

} // namespace kadrelo::db
