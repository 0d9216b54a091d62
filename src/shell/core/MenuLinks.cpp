/*
 * Looks up each link address in the environment at every call and keeps no copy. A variable that
 * is set but empty still wins over the fallback.
 */
#include "shell/core/MenuLinks.h"

#include <QtGlobal>

namespace kadrelo::shell {

namespace {

// The addresses the program is shipped with.
const QString DefaultAssociationUrl;
const QString DefaultMakerUrl;

QString setting(const char* variable, const QString& fallback) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : fallback;
}

} // namespace

QString associationUrl() {
    return setting("KADRELO_ASSOCIATION_URL", DefaultAssociationUrl);
}

QString makerUrl() {
    return setting("KADRELO_MAKER_URL", DefaultMakerUrl);
}

} // namespace kadrelo::shell
