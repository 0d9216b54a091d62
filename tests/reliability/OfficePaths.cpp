/*
 * Builds the list of office save paths anew on each call.
 */
#include "OfficePathParts.h"

namespace kadrelo::reliability {

std::vector<SavePath> officePaths() {
    return {labelRefillPath(), labelLayoutPath(), backupPath(), postalPath()};
}

} // namespace kadrelo::reliability
