// The free note lines of a client (table TorBikou): each an item label
// (Komoku) and a text (Namae), numbered by Eda. They are read in Eda order
// and written back all at once: the client's lines are deleted and the
// lines kept are added again, numbered 1 to n in their order, leaving out
// the lines marked "×" and the lines with neither label nor text.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::masters {

struct NoteLine {
    QString mark; // "×" when the line is struck out
    QString komoku;
    QString namae;
    QString eda; // the stored number of a line read from the table

    friend bool operator==(const NoteLine&, const NoteLine&) = default;
};

inline constexpr char16_t StruckOutMark = u'×';

// Not struck out, and a label or a text that is not blank.
bool isKeptNote(const NoteLine& line);

// The client's lines in Eda order, texts trimmed (a stored blank reads as
// an empty text).
std::vector<NoteLine> loadNotes(const db::Database& db, std::int32_t torCode);

// Replaces the client's stored lines by the kept ones. The caller runs it
// inside the transaction of the client's save.
void replaceNotes(db::Database& db, std::int32_t torCode, const std::vector<NoteLine>& lines);

} // namespace kadrelo::masters
