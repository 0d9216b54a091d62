// Where the pages of one list print go on the template's one sheet, so the
// whole list is one document: page k is the template's page rows copied k
// pages down, its cells moved down with it, and each page's records are
// written as one block.
#pragma once

#include "lists/core/ListPrintPages.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kadrelo::lists {

// A page's writes as a spreadsheet takes them fastest: the data block as
// one matrix of texts from its first cell (empty where no record writes,
// so it also empties the block), and the other writes one by one.
struct PageBlock {
    QString topLeft;
    std::vector<QStringList> rows;
    std::vector<CellWrite> others;
};
PageBlock pageBlock(const ListPrintPage& page, const ListPrintLayout& layout);

// The sheet rows of one page of the template: through the last row of the
// data block. A print of many pages copies them below one another, each
// copy a page of its own, and writes page k's cells k × this rows down.
int pageRowCount(const ListPrintLayout& layout);
// The print area of `pages` such pages: from A1 to the last column of the
// data block on the last page, "$A$1:$K$86".
QString listPrintArea(const ListPrintLayout& layout, int pages);
// The address `rows` rows further down: "J1" → "J44", "A8:K43" → "A51:K86".
QString rowsDown(const QString& address, int rows);

} // namespace kadrelo::lists
