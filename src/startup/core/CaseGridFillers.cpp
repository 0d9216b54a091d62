/*
 * Reads the records tied to one intake line and turns them into grid texts, without touching a
 * grid. GridMitNo, GridJutNo and GridChakuNo return cells for part of one row, where position
 * decides the column. GridBiko and GridSiryo return whole rows, each data row ending in the dno
 * and eda it was read by.
 */
#include "startup/core/CaseGridFillers.h"

#include "startup/core/CaseLookups.h"
#include "startup/core/DateText.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// A date cell that is written only when the field holds a date.
std::optional<QString> dateIfSet(const db::Value& value) {
    // Returning nullopt rather than an empty text matters: the cell keeps what it shows instead of
    // being blanked.
    if (!value.toDate().isValid())
        return std::nullopt;
    return gridDateText(value);
}

} // namespace

GridCells GridMitNo(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    db::Recordset rs = db.query(
        u"SELECT Dno, Hizuke FROM Mitumori WHERE UDno = ? AND DEda = ? LIMIT 1"_s, {udno, deda});
    if (rs.eof())
        return {};
    return {rs.field(0).toText(), gridDateText(rs.field(1))};
}

GridCells GridJutNo(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    db::Recordset rs =
        db.query(u"SELECT Dno, Hizuke, SinseiHizuke, NinkaHizuke, NinkaNo, SeikyuHizuke "
                 u"FROM Jutaku WHERE UDno = ? AND DEda = ? LIMIT 1"_s,
                 {udno, deda});
    if (rs.eof())
        return {};
    // Kept in a variable because it decides two cells, the date itself and NinkaNo.
    const std::optional<QString> ninka = dateIfSet(rs.field(u"NinkaHizuke"));
    // All six entries are returned even when some are nullopt, since leaving one out would shift
    // the later cells a column to the left. Without a NinkaHizuke, entries four and five are
    // nullopt and SeikyuHizuke is still the sixth.
    return {rs.field(u"Dno").toText(),
            gridDateText(rs.field(u"Hizuke")),
            dateIfSet(rs.field(u"SinseiHizuke")),
            ninka,
            ninka ? std::optional<QString>(NzStr(rs.field(u"NinkaNo"))) : std::nullopt,
            dateIfSet(rs.field(u"SeikyuHizuke"))};
}

GridCells GridChakuNo(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    const auto slip = findRetainerSlip(db, udno, deda);
    // A line whose slips lack the retainer text counts as having no slip here and gives an empty
    // vector.
    if (!slip)
        return {};
    return {QString::number(slip->dno), gridDateText(slip->hizuke)};
}

std::vector<QStringList> GridBiko(const db::Database& db, std::int32_t dno, std::int16_t eda) {
    db::Recordset rs = db.query(u"SELECT MEda, Hizuke, Biko FROM UketukeBiko "
                                u"WHERE Dno = ? AND Eda = ? ORDER BY Hizuke, MEda"_s,
                                {dno, eda});
    std::vector<QStringList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({QString(), rs.field(0).toText(), dateText(rs.field(1)), NzStr(rs.field(2)),
                        QString::number(dno), QString::number(eda)});
    // This row has no cells at all, not even dno and eda, so a caller must check its size before
    // indexing. It also means the result is never empty.
    rows.emplace_back();
    return rows;
}

std::vector<QStringList> GridSiryo(const db::Database& db, std::int32_t dno, std::int16_t eda) {
    db::Recordset rs = db.query(u"SELECT MEda, Siryo FROM UketukeSiryo "
                                u"WHERE Dno = ? AND Eda = ? ORDER BY MEda"_s,
                                {dno, eda});
    std::vector<QStringList> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back({QString(), rs.field(0).toText(), NzStr(rs.field(1)), QString::number(dno),
                        QString::number(eda)});
    return rows;
}

} // namespace kadrelo
