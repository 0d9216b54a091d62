// The typing aid of the date boxes that take a whole date as one text (the
// chart's validity boxes; the intake notes' date cell follows the same
// rule): the "/" after the year and after the month is put in for the
// user, so eight digits typed one after the other come out as 2008/01/12,
// and Backspace on a trailing "/" takes the digit before it as well.
#pragma once

#include <QString>

#include <optional>

namespace kadrelo::chart {

// The text after a change: "/" appended to a text of 4 characters, and then
// to a text of 7 characters that holds fewer than two "/". The caret goes to
// the end of the result.
QString withDateSlashes(const QString& text);

// Backspace on a text that ends in "/": the "/" and the character before it
// go ("2008/01/" becomes "2008/0", "/" becomes ""), and the key is consumed.
// Nothing (the key left to the box) for any other text.
std::optional<QString> backspaceOverSlash(const QString& text);

} // namespace kadrelo::chart
