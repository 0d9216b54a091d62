/*
 * Cuts a formula at single and double quotes, copies the quoted parts and hands the stretches
 * between them to a callback. The two notation changes are such callbacks, so a comma or semicolon
 * inside a text or a quoted sheet name survives.
 */
#include "platform/sheet/FormulaText.h"

namespace kadrelo::sheet {

QString rewriteOutsideQuotes(const QString& formula,
                             const std::function<QString(QStringView)>& rewrite) {
    // A doubled quote inside a text reads as two quoted parts side by side,
    // which keeps it unchanged just the same.
    QString result;
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = formula.indexOf(c, i + 1);
            // A quote that is never closed makes the rest of the formula a quoted part, kept as it
            // is.
            const qsizetype end = close < 0 ? formula.size() : close + 1;
            result += QStringView(formula).mid(i, end - i);
            i = end;
            continue;
        }
        qsizetype end = i;
        while (end < formula.size() && formula[end] != u'"' && formula[end] != u'\'')
            ++end;
        result += rewrite(QStringView(formula).mid(i, end - i));
        i = end;
    }
    return result;
}

QString toApiFormula(const QString& formula) {
    return rewriteOutsideQuotes(
        formula, [](QStringView part) { return part.toString().replace(u',', u';'); });
}

QString fromApiFormula(const QString& formula) {
    return rewriteOutsideQuotes(
        formula, [](QStringView part) { return part.toString().replace(u';', u','); });
}

} // namespace kadrelo::sheet
