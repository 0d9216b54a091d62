// Texts the chart's intake writes tell the user, shared by the save, the
// copy and the delete.
#pragma once

#include <QString>

#include <cstdint>

namespace kadrelo::chart {

// A new intake went in under another number than the one shown, which was
// taken meanwhile: "受付は、No.{n}で登録しました。".
QString movedNumberMessage(std::int32_t number);

// The intake shown is no longer the client's row (deleted, or another
// window made it another client's).
QString changedElsewhereMessage(std::int32_t number);

// The intake to act on has no row of the client.
QString noSuchIntakeMessage();

} // namespace kadrelo::chart
