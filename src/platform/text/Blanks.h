// The ledger's trim: only the half-width blank U+0020 counts as a blank.
// Other white space, the ideographic space U+3000 included, is part of the
// text, so a full-width blank typed on purpose survives a save.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo {

// The text without the U+0020 blanks at its start and its end.
QString trimBlanks(QStringView text);

} // namespace kadrelo
