// What the history list of the client chart and the search results show
// of an intake line's estimate, commission and retainer slip, and the rows
// of the note and document tabs of the estimate and commission windows.
// They return cell texts; the window puts them into its grid.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo {

// Cells of one grid row from a start column on, in column order. An empty
// optional leaves that cell as it is; an empty vector writes nothing.
using GridCells = std::vector<std::optional<QString>>;

// The estimate of the line: Dno, Hizuke ("yy/mm/dd").
GridCells GridMitNo(const db::Database& db, std::int32_t udno, std::int16_t deda);
// The commission of the line: Dno, Hizuke, SinseiHizuke, NinkaHizuke,
// NinkaNo, SeikyuHizuke. The last four dates are written only when the
// field holds a date, and NinkaNo only when NinkaHizuke does.
GridCells GridJutNo(const db::Database& db, std::int32_t udno, std::int16_t deda);
// The retainer slip of the line: Dno, Hizuke.
GridCells GridChakuNo(const db::Database& db, std::int32_t udno, std::int16_t deda);

// Rows to append to the note grid, in Hizuke then MEda order: "", MEda,
// Hizuke ("yyyy/mm/dd"), Biko, dno, eda; then always one empty row (an
// empty list) for a new note.
std::vector<QStringList> GridBiko(const db::Database& db, std::int32_t dno, std::int16_t eda);
// Rows to append to the document grid, in MEda order: "", MEda, Siryo (the
// file path), dno, eda. No extra row.
std::vector<QStringList> GridSiryo(const db::Database& db, std::int32_t dno, std::int16_t eda);

} // namespace kadrelo
