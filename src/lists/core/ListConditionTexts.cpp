/*
 * Builds the condition lines from the typed texts, using IsDate only to decide whether a side
 * appears, so the typed spelling is kept. The two public segment functions share one loop and
 * differ only in the style they pass down, which matters only for ranges with a single date side.
 */
#include "lists/core/ListConditionTexts.h"

#include "startup/core/DateHelpers.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

enum class SegmentStyle { Search, DateList };

// With both sides dates the styles agree. For label "L: " and start "2015/4/1" alone, Search gives
// "L: 2015/4/1～ " and DateList adds a second blank.
QString segment(const LabelledRange& range, SegmentStyle style) {
    const bool start = IsDate(range.start);
    const bool end = IsDate(range.end);
    if (start && end)
        return range.label + range.start + u'～' + range.end + u' ';
    if (start)
        return range.label + range.start + u'～' +
               (style == SegmentStyle::DateList ? u"  "_s : u" "_s);
    if (end)
        return range.label + (style == SegmentStyle::DateList ? u" ～ "_s : u"～"_s) + range.end +
               u' ';
    // No date side drops the label too, so the range leaves no trace in the line.
    return {};
}

QString segments(const std::vector<LabelledRange>& ranges, SegmentStyle style) {
    QString text;
    for (const LabelledRange& range : ranges)
        text += segment(range, style);
    return text;
}

} // namespace

QString categoryText(QStringView category, QStringView content) {
    return category.toString() + u' ' + content.toString();
}

QString rangeText(QStringView start, QStringView end) {
    const bool hasStart = IsDate(start);
    const bool hasEnd = IsDate(end);
    if (!hasStart && !hasEnd)
        return {};
    return (hasStart ? start.toString() : QString()) + u'～' +
           (hasEnd ? end.toString() : QString());
}

// Expects the result of rangeText, whose "" means that neither side was a date.
QString labelledRangeText(QStringView label, const QString& range) {
    return range.isEmpty() ? QString() : label.toString() + range;
}

QString searchSegments(const std::vector<LabelledRange>& ranges) {
    return segments(ranges, SegmentStyle::Search);
}

QString dateListSegments(const std::vector<LabelledRange>& ranges) {
    return segments(ranges, SegmentStyle::DateList);
}

} // namespace kadrelo::lists
