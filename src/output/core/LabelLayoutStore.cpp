/*
 * Moves a label layout between the window's texts, the UserOP settings, the DMinf rows and the
 * session. One table, layoutValues(), ties each length or count to its code, box and field, and
 * the reading and writing functions loop over it. Reading formats the numbers for display, while
 * saving stores the texts as they stand. SaveLayout writes both tables in one transaction and
 * converts the texts to the session's numbers only after the commit.
 */
#include "output/core/LabelLayoutStore.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/Numbering.h"
#include "startup/core/SettingsStore.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// These three codes have no entry in layoutValues(), so each function that reads or saves a layout
// handles them by name.
constexpr int NumberCode = 18;
constexpr int SizeCode = 19;
constexpr int RemarkCode = 20;
constexpr char16_t CountPattern[] = u"##0";
constexpr char16_t LengthPattern[] = u"###.#0";

// A layout value: its UserOP code, its box and its DMinf field.
struct LayoutValue {
    int code;
    // A pointer to member, so one loop can read or fill whichever box the entry names, as
    // boxes.*value.box.
    QString DMLayoutBoxes::*box;
    const char16_t* field;
    const char16_t* pattern;
};

// The order matters: writeLayoutRow binds the boxes in this order, so it must match the column
// lists of both the INSERT and the UPDATE in SaveLayout. A swapped or added entry here needs the
// same change there.
const std::array<LayoutValue, 8>& layoutValues() {
    static const std::array<LayoutValue, 8> values{{
        {10, &DMLayoutBoxes::across, u"Retu", CountPattern},
        {11, &DMLayoutBoxes::down, u"Gyou", CountPattern},
        {12, &DMLayoutBoxes::left, u"spX", LengthPattern},
        {13, &DMLayoutBoxes::top, u"spY", LengthPattern},
        {14, &DMLayoutBoxes::width, u"x", LengthPattern},
        {15, &DMLayoutBoxes::height, u"y", LengthPattern},
        {16, &DMLayoutBoxes::gapX, u"xx", LengthPattern},
        {17, &DMLayoutBoxes::gapY, u"yy", LengthPattern},
    }};
    return values;
}

QString shown(const QString& stored, const char16_t* pattern) {
    return formatDisplay(ValNum(stored), pattern);
}

// The whole number ValNum reads, halves to even, held within 64 bits.
std::int64_t wholeNumber(const QString& text) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(ValNum(text));
    // Just below the 64-bit maximum of about 9.22e18, since casting a double outside the integer's
    // range is undefined.
    constexpr double limit = 9.0e18;
    return static_cast<std::int64_t>(std::fmax(-limit, std::fmin(limit, rounded)));
}

// The layout as the session keeps it; a value it cannot hold counts as 0.
void setSessionLayout(Session& session, const DMLayoutBoxes& boxes) {
    // 32767 is kept, while 40000 does not fit 16 bits and becomes 0 instead of wrapping to a
    // negative count.
    const auto count = [](const QString& text) -> std::int16_t {
        const std::int64_t value = wholeNumber(text);
        return value >= std::numeric_limits<std::int16_t>::min() &&
                       value <= std::numeric_limits<std::int16_t>::max()
                   ? static_cast<std::int16_t>(value)
                   : 0;
    };
    // Read exactly; a length beyond what the type holds counts as none, as
    // the label run refuses such a layout anyway.
    const auto length = [](const QString& text) {
        // Only a ConversionError turns into zero; other exceptions reach the caller of SaveLayout,
        // by then after its commit.
        try {
            return ValNumCur(text);
        } catch (const ConversionError&) {
            return Currency();
        }
    };
    session.gDMRetu = count(boxes.across);
    session.gDMGyou = count(boxes.down);
    session.gDMspX = length(boxes.left);
    session.gDMspY = length(boxes.top);
    session.gDMx = length(boxes.width);
    session.gDMy = length(boxes.height);
    session.gDMxx = length(boxes.gapX);
    session.gDMyy = length(boxes.gapY);
}

// Serves both statements of SaveLayout, which therefore keep the same placeholder order: size,
// remark, the eight layout values, then the number.
void writeLayoutRow(db::Database& db, const QString& statement, std::int64_t number,
                    const DMLayoutBoxes& boxes) {
    db::Params params{boxes.size, boxes.remark};
    for (const LayoutValue& value : layoutValues())
        params.push_back(boxes.*value.box);
    // Last, because Code is the last placeholder in the INSERT's values as well as in the UPDATE's
    // WHERE clause.
    params.push_back(static_cast<long long>(number));
    db.execute(statement, params);
}

} // namespace

DMLayoutBoxes DMLayoutInUse(const db::Database& db) {
    std::map<std::int64_t, QString> stored;
    db::Recordset rs =
        db.query(u"SELECT Code, contents FROM UserOP WHERE Code BETWEEN 10 AND 20"_s);
    // emplace keeps the first text if a code turns up twice.
    for (; !rs.eof(); rs.moveNext())
        stored.emplace(rs.field(0).toLong(), NzStr(rs.field(1)));
    // A missing row gives a plain "0" without going through the pattern; a stored text, even an
    // empty one, is read by ValNum and formatted.
    const auto number = [&](int code, const char16_t* pattern) {
        const auto found = stored.find(code);
        return found == stored.end() ? u"0"_s : shown(found->second, pattern);
    };
    DMLayoutBoxes boxes;
    for (const LayoutValue& value : layoutValues())
        boxes.*value.box = number(value.code, value.pattern);
    boxes.number = number(NumberCode, CountPattern);
    boxes.size = stored.contains(SizeCode) ? stored.at(SizeCode) : QString();
    boxes.remark = stored.contains(RemarkCode) ? stored.at(RemarkCode) : QString();
    return boxes;
}

std::optional<DMLayoutBoxes> DMSavedLayout(const db::Database& db, const QString& number) {
    const std::int64_t code = wholeNumber(number);
    // A text that rounds to 0, such as "0.4", also ends here, without a query.
    if (code == 0)
        return std::nullopt;
    const db::Recordset rs =
        db.query(u"SELECT * FROM DMinf WHERE Code = ?"_s, {static_cast<long long>(code)});
    if (rs.eof())
        return std::nullopt;
    DMLayoutBoxes boxes;
    // Fields are fetched by name, as SELECT * promises no column order to rely on.
    for (const LayoutValue& value : layoutValues())
        boxes.*value.box = shown(NzStr(rs.field(value.field)), value.pattern);
    // Taken from the row, not from the typed text: "2.5" finds layout 2 and shows "2".
    boxes.number = QString::number(rs.field(u"Code").toLong());
    boxes.size = NzStr(rs.field(u"size"));
    boxes.remark = NzStr(rs.field(u"Biko"));
    return boxes;
}

std::int64_t SaveLayout(Session& session, const DMLayoutBoxes& boxes) {
    db::Database& db = session.db();
    // Covers the numbering, the flags and the settings, so the layout in use and its DMinf row
    // change together.
    db::Transaction tx(db);
    std::int64_t number = wholeNumber(boxes.number);
    if (number == 0) {
        // The row is inserted inside the callback, with the number handed to it; the same number
        // comes back for the flags and settings below.
        number = insertNumbered(db, u"DMinf", NumberField::Code, [&](std::int32_t code) {
            writeLayoutRow(db,
                           u"INSERT INTO DMinf (size, Biko, Retu, Gyou, spX, spY, x, y, xx, yy, "
                           u"Code, flag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
                           code, boxes);
        });
    } else {
        // If no row has this number, nothing is updated and no row is added; the settings below
        // are still written.
        writeLayoutRow(db,
                       u"UPDATE DMinf SET size = ?, Biko = ?, Retu = ?, Gyou = ?, spX = ?, "
                       u"spY = ?, x = ?, y = ?, xx = ?, yy = ?, flag = 1 WHERE Code = ?"_s,
                       number, boxes);
    }
    // The statement above has already set flag 1 on its own row, so clearing the others leaves at
    // most one layout in use.
    db.execute(u"UPDATE DMinf SET flag = 0 WHERE Code <> ?"_s, {static_cast<long long>(number)});
    std::vector<Setting> settings;
    for (const LayoutValue& value : layoutValues())
        settings.push_back({value.code, boxes.*value.box});
    // The number settled above, not the box's text: with an empty box and a new row numbered 4,
    // code 18 gets "4".
    settings.push_back({NumberCode, QString::number(number)});
    settings.push_back({SizeCode, boxes.size});
    settings.push_back({RemarkCode, boxes.remark});
    writeSettings(db, SettingsTable::User, settings);
    tx.commit();
    // After the commit, so a save that fails in the database leaves the session on its former
    // layout.
    setSessionLayout(session, boxes);
    return number;
}

std::vector<DMSavedLayoutRow> DMSavedLayouts(const db::Database& db) {
    std::vector<DMSavedLayoutRow> rows;
    // The loop reads the fields by position, 0 to 3, so this column order must stay in step with
    // it.
    db::Recordset rs = db.query(u"SELECT Code, size, Biko, flag FROM DMinf ORDER BY Code"_s);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({QString::number(rs.field(0).toLong()), NzStr(rs.field(1)),
                        NzStr(rs.field(2)), QString::number(NzNum(rs.field(3)).toLong())});
    return rows;
}

} // namespace kadrelo::output
