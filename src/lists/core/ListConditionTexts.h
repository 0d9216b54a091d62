// The condition lines the list prints and exports show above their rows,
// built from the condition boxes' texts as typed ("2015/4/1" stays so): the
// business text, the range of one date pair, and the labelled segments of
// the windows with several ranges. A side counts only when it is a date.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace kadrelo::lists {

// The start and end texts of one range ("year/month/day" as typed), with
// the label its segment begins with (" 受託日: ").
struct LabelledRange {
    QString label;
    QString start;
    QString end;
};

// Category and content as the boxes show them, one blank between.
QString categoryText(QStringView category, QStringView content);

// "start～end", "start～", "～end" or "" as the sides are dates.
QString rangeText(QStringView start, QStringView end);

// The label before a non-empty range text; "" stays "".
QString labelledRangeText(QStringView label, const QString& range);

// One segment per range with a date side, in the given order:
// label, start, "～", end and one blank.
QString searchSegments(const std::vector<LabelledRange>& ranges);

// As searchSegments, but a start alone is followed by two blanks and an
// end alone is written " ～ " + end.
QString dateListSegments(const std::vector<LabelledRange>& ranges);

} // namespace kadrelo::lists
