/*
 * Finds cell references in the unquoted parts of a formula and writes them back moved by a row and
 * column distance. shiftFormula lets rewriteOutsideQuotes cut the text at quotes, and shiftPlain
 * works on one piece at a time, so its look at neighbouring characters ends at a quote.
 */
#include "platform/sheet/FormulaShift.h"

#include "platform/sheet/CellRange.h"
#include "platform/sheet/FormulaText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$';
}

int columnNumber(const QString& letters) {
    int column = 0;
    // Letters count as base 26 digits from 1 to 26: "AB" gives 1 * 26 + 2 = 28, returned as the
    // zero-based 27.
    for (QChar c : letters)
        column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
    return column - 1;
}

// Moves the references in a stretch of formula text that holds no quotes.
QString shiftPlain(QStringView text, int rowDelta, int columnDelta, int columnCount) {
    static const QRegularExpression reference(uR"((\$?)([A-Za-z]{1,3})(\$?)([0-9]{1,7}))"_s);
    QString result;
    qsizetype done = 0;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype start = m.capturedStart();
        const qsizetype end = m.capturedEnd();
        // A function name ("LOG10(") or part of a longer name is no reference.
        if ((start > 0 && isNameChar(text[start - 1])) ||
            (end < text.size() && (isNameChar(text[end]) || text[end] == u'(')))
            continue;
        const bool columnFixed = !m.captured(1).isEmpty();
        const bool rowFixed = !m.captured(3).isEmpty();
        const int column = columnNumber(m.captured(2)) + (columnFixed ? 0 : columnDelta);
        const int row = m.captured(4).toInt() - 1 + (rowFixed ? 0 : rowDelta);
        result += text.mid(done, start - done);
        if (column < 0 || column >= columnCount || row < 0 || row >= MaxRows)
            result += u"#REF!"_s;
        else
            result += m.captured(1) + columnName(column) + m.captured(3) + QString::number(row + 1);
        // Only a rewritten reference moves this mark. A skipped match such as "LOG10" stays behind
        // it and is copied with the text before the next reference or at the end.
        done = end;
    }
    result += text.mid(done);
    return result;
}

} // namespace

QString shiftFormula(const QString& formula, int rowDelta, int columnDelta, int columnCount) {
    return rewriteOutsideQuotes(formula, [&](QStringView part) {
        return shiftPlain(part, rowDelta, columnDelta, columnCount);
    });
}

} // namespace kadrelo::sheet
