// The texts the master windows tell the user about a save or a delete.
#pragma once

#include <QString>

#include <cstdint>

namespace kadrelo::masters {

// After a save under another code than the one typed.
QString registeredUnderMessage(std::int32_t code);
// A write refused by the engine because the code exists.
QString keyExistsMessage();
// The row shown has gone before the save.
QString rowGoneMessage();
// A delete of a code that has no row, where the window reports it.
QString notRegisteredMessage();
// The question of a delete: the code, then each further line, then the ask.
QString deleteQuestion(const QString& codeText, const QString& nameText);
QString deleteQuestion(const QString& codeText);
// Title of the delete question's box.
QString deleteTitle();

} // namespace kadrelo::masters
