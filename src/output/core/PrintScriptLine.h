// One line of a print script taken apart, as a pure step: the key between
// the line's first character and its first ">", and the argument after
// that ">" (further ">" included). A line without ">" has no key and is all
// argument. And the readings of an argument: a list split at commas from
// the left, numbers read as ValNum reads them, and Boolean flags.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::output {

struct ScriptLine {
    std::optional<QString> key; // compared exactly: case matters, no trim
    QString argument;

    friend bool operator==(const ScriptLine&, const ScriptLine&) = default;
};

// Throws PrintScriptError (invalid argument) for a line whose first
// character is ">": its key would have a negative length.
ScriptLine parseScriptLine(const QString& line);

// The argument in `count` items split at its first count - 1 commas, the
// last item the rest of the text, commas included. Throws PrintScriptError
// (invalid argument) when a comma is missing.
QStringList splitArguments(const QString& argument, int count);

// The number ValNum reads, rounded half to even. Throws PrintScriptError
// (overflow) outside the type's range.
std::int16_t scriptInt16(QStringView text);
std::int32_t scriptInt32(QStringView text);

// 0 is false and any other number true, as is the word True or False in
// any case, blanks around either allowed. Throws PrintScriptError (type
// mismatch) for any other text.
bool scriptFlag(QStringView text);

} // namespace kadrelo::output
