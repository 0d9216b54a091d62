/*
 * Cuts a line count into consecutive index ranges, one per page.
 */
#include "payments/core/ListPages.h"

#include <algorithm>
#include <stdexcept>

namespace kadrelo::payments {

std::vector<ListPage> listPages(int lineCount, int linesPerPage) {
    if (linesPerPage < 1)
        throw std::invalid_argument("a page holds at least one line");
    std::vector<ListPage> pages;
    // 25 lines at 10 a page start at 0, 10 and 20 with counts 10, 10 and 5.
    for (int first = 0; first < lineCount; first += linesPerPage)
        pages.push_back(
            {static_cast<int>(pages.size()) + 1, first, std::min(linesPerPage, lineCount - first)});
    return pages;
}

} // namespace kadrelo::payments
