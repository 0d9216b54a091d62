// The initial login password of a new data folder, read from standard
// input and never from the command line, which every user of the machine
// can read in the process list. At a terminal it is typed twice without
// echo; otherwise the first line of the input is the password, so scripts
// can pipe it in.
#pragma once

#include <QString>

#include <cstdio>
#include <optional>

namespace kadrelo::initdb {

// The password as the login window will compare it: trimmed of half-width
// blanks, and the initial password "1" when nothing else is given (the
// login window then names it). Nothing when the two typings at a terminal
// differ.
std::optional<QString> readInitialPassword(std::FILE* in, std::FILE* prompts);

} // namespace kadrelo::initdb
