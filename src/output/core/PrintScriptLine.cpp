/*
 * Splits a script line at its first ">" and reads the pieces as lists, integers or flags. The
 * functions keep no state; unusable input ends in a PrintScriptError that the interpreter
 * completes with the line.
 */
#include "output/core/PrintScriptLine.h"

#include "output/core/PrintScriptError.h"
#include "startup/core/Conversions.h"

#include <cmath>
#include <limits>

namespace kadrelo::output {

namespace {

template <typename Int>
Int scriptInteger(QStringView text) {
    const double rounded = std::nearbyint(ValNum(text));
    // Rounding comes before the check, so 32767.4 still fits 16 bits while 32767.5 becomes 32768
    // and throws. NaN fails both comparisons and throws too.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw PrintScriptError(PbErrorNo::Overflow);
    return static_cast<Int>(rounded);
}

// Half-width blanks only, as the script's texts are trimmed everywhere.
QStringView trimmedBlanks(QStringView text) {
    while (text.startsWith(u' '))
        text = text.mid(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

ScriptLine parseScriptLine(const QString& line) {
    const qsizetype close = line.indexOf(u'>');
    if (close < 0)
        return {std::nullopt, line};
    if (close == 0)
        throw PrintScriptError(PbErrorNo::InvalidArgument);
    // For "<SIZE>10" close is 5, giving "SIZE" and "10". The first character is dropped without
    // being looked at.
    return {line.mid(1, close - 1), line.mid(close + 1)};
}

QStringList splitArguments(const QString& argument, int count) {
    QStringList items;
    qsizetype start = 0;
    // With a count of 3, "100,200,a,b" gives "100", "200" and "a,b".
    for (int item = 1; item < count; ++item) {
        const qsizetype comma = argument.indexOf(u',', start);
        if (comma < 0)
            throw PrintScriptError(PbErrorNo::InvalidArgument);
        items << argument.mid(start, comma - start);
        start = comma + 1;
    }
    items << argument.mid(start);
    return items;
}

std::int16_t scriptInt16(QStringView text) {
    return scriptInteger<std::int16_t>(text);
}

std::int32_t scriptInt32(QStringView text) {
    return scriptInteger<std::int32_t>(text);
}

bool scriptFlag(QStringView text) {
    const QStringView word = trimmedBlanks(text);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    // An empty or blank flag ends here too, as it is no number.
    if (!isNumber)
        throw PrintScriptError(PbErrorNo::TypeMismatch);
    return value != 0;
}

} // namespace kadrelo::output
