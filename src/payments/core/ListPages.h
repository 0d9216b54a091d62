// The pages of a printed list: every page full but the last, each filled
// anew on the same sheet and output on its own.
#pragma once

#include <vector>

namespace kadrelo::payments {

struct ListPage {
    int number = 0; // from 1, as the page heading shows it
    int first = 0;  // index of the page's first line
    int count = 0;  // lines on the page
    friend bool operator==(const ListPage&, const ListPage&) = default;
};

// No page for no line; `linesPerPage` below 1 throws std::invalid_argument.
std::vector<ListPage> listPages(int lineCount, int linesPerPage);

} // namespace kadrelo::payments
