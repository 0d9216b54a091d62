// The print-script lines of address labels, page by page: each page starts
// with the label font, and each label writes its postal code, second and
// third address lines, the name with its honorific, the contact line when
// the client has one, and the client code, one line pitch apart from the
// label's top-left corner. A line too wide for the label gets a smaller
// size first, measured on the target the page goes to.
#pragma once

#include "output/core/DMLayout.h"
#include "output/core/PB.h"
#include "platform/db/Database.h"
#include "platform/print/DrawingTarget.h"
#include "startup/core/ClientLookups.h"

#include <QString>

#include <cstdint>

namespace kadrelo::output {

// The font every label page is written in.
inline constexpr char16_t DMFontName[] = u"ＭＳ Ｐ明朝";

// A row of TempDM, its texts trimmed.
struct DMLabelRow {
    std::int32_t code = 0; // 0 or below: a blank label before the first client
    QString kana;
    QString namae;
    QString yubin;
    QString addr1;
    QString addr2;
    QString addr3;
};

// What a label prints of its client's record; empty for a code without one.
struct DMClient {
    std::int16_t kubunCode = 0; // 2: an organisation
    QString keisyou;            // the client's own honorific
    ClientContact contact;
};

DMClient DMClientOf(const db::Database& db, std::int32_t code);

class DMLabelScript {
public:
    // measure: the target the pages are drawn on.
    DMLabelScript(PB& pb, const DMLayoutTwips& layout, const print::DrawingTarget& measure);

    // Empties the script and writes the page's font line.
    void startPage();
    // The label in row r and column c of the page, counted from 0. Throws
    // PrintScriptError when a position leaves the 16-bit range or the
    // script is full.
    void writeLabel(const DMLabelRow& row, const DMClient& client, int r, int c);

private:
    void writeSize(int points);
    // Line k of the current label, its text starting `indent` twips in.
    void place(int k, std::int64_t indent, const QString& text);
    // As place, after a size line when the text at the size in force runs
    // past the label's right edge.
    void fitThenPlace(int k, std::int64_t indent, const QString& text);
    void PutFree(int c, int r, std::int16_t x, std::int16_t y, const QString& text);

    PB& m_pb;
    DMLayoutTwips m_layout;
    const print::DrawingTarget& m_measure;
    int m_row = 0;
    int m_column = 0;
    int m_size = 0; // the size in force, in points
};

} // namespace kadrelo::output
