// What F9 of the commission and estimate windows does: the printer choice,
// then (when the window lists lines) the kind's print picker, then one
// document per chosen line in Dno and Eda order. Each line still stored and
// listed in the window is recomputed and stored first, shown in the window
// through the hook, written in the chosen layout and output as the printer
// choice said; the writer marks it only once it is on paper or saved. A
// line that fails shows why and is left unmarked, and the route goes on
// with the next one.
#pragma once

#include "output/core/SeiMitKind.h"

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::output {

struct SeiMitPrintRequest {
    SeiMitKind kind = SeiMitKind::Invoice;
    std::int32_t dno = 0;
    std::int32_t torCode = 0;
    // The DEda of every line the window lists.
    std::vector<std::int16_t> listedLines;
    // Brings the line into the window's entry area before it is printed.
    std::function<void(std::int16_t deda)> showLine;
};

void printSeiMit(AppContext& app, const SeiMitPrintRequest& request, QWidget* parent = nullptr);

} // namespace kadrelo::output
