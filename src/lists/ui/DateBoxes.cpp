/*
 * Lays out number boxes at fixed offsets from a left edge and writes a date's parts into them.
 */
#include "lists/ui/DateBoxes.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

constexpr double RowHeight = 300;

} // namespace

ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, double left, double top, double width,
                                int length) {
    return b.box({{left, top, width, RowHeight}, length, ui::ImeMode::Off, {}, true, length});
}

std::array<ui::ShiftJisLineEdit*, 3> dateBoxes(ui::FormBuilder& b, double left, double top,
                                               int dayLength) {
    std::array<ui::ShiftJisLineEdit*, 3> boxes{};
    // Each label starts 20 after its box and each next box 10 after the label's 250: 600 + 20 =
    // 620, then 620 + 250 + 10 = 880. The group ends at 1980 + 250 = 2230.
    boxes[0] = numberBox(b, left, top, 600, 4);
    b.label(u"年"_s, {left + 620, top, 250, RowHeight});
    boxes[1] = numberBox(b, left + 880, top, 400, 2);
    b.label(u"月"_s, {left + 1300, top, 250, RowHeight});
    boxes[2] = numberBox(b, left + 1560, top, 400, dayLength);
    b.label(u"日"_s, {left + 1980, top, 250, RowHeight});
    return boxes;
}

void showDate(const std::array<ui::ShiftJisLineEdit*, 3>& boxes, QDate date) {
    // Parts are written without leading zeros, 5 March as 3 and 5; a null date has 0 for all
    // three.
    const std::array<int, 3> parts{date.year(), date.month(), date.day()};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (boxes[i])
            boxes[i]->setText(QString::number(parts[i]));
    }
}

} // namespace kadrelo::lists
