// The typing aid of the boxes and cells that take a whole date as one text
// (the chart's validity boxes, the notes' date cells): the "/" after the
// year and after the month is put in for the user, so eight digits typed
// one after the other come out as 2008/01/12; a "/" typed right after one
// is not doubled, and Backspace on a trailing "/" takes the character
// before it as well.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo {

// The text after a change: "/" appended to a text of 4 characters, and then
// to a text of 7 characters that holds fewer than two "/". The caret goes to
// the end of the result.
QString withDateSlashes(const QString& text);

// Whether `key` typed at the end of `text` is a "/" after a "/": the key is
// then dropped.
bool doublesSlash(const QString& text, QStringView key);

// Backspace on a text that ends in "/": the "/" and the character before it
// go ("2008/01/" becomes "2008/0", "/" becomes ""), and the key is consumed.
// Nothing (the key left to the box) for any other text.
std::optional<QString> backspaceOverSlash(const QString& text);

} // namespace kadrelo
