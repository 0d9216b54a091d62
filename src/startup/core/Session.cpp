/*
 * Starts the session on the local system clock until setClock replaces it.
 */
#include "startup/core/Session.h"

namespace kadrelo {

Session::Session() : m_clock([] { return QDateTime::currentDateTime(); }) {}

} // namespace kadrelo
