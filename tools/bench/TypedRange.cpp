/*
 * Fills six boxes from one range, whose ends must both be set: 1 to 30 April 2024 types 2024, 4,
 * 1, 2024, 4, 30.
 */
#include "bench/TypedRange.h"

#include "platform/ui/ShiftJisLineEdit.h"

namespace kadrelo::bench {

void typeRange(std::span<ui::ShiftJisLineEdit* const, 6> boxes, const lists::DateRange& range) {
    const int values[] = {range.start->year(), range.start->month(), range.start->day(),
                          range.end->year(),   range.end->month(),   range.end->day()};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString::number(values[i]));
}

} // namespace kadrelo::bench
