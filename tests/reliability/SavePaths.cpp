/*
 * Gathers the save paths of four groups into one list and looks one up by name, taking the first
 * match; halfSavePath is added only for that lookup, and an unknown name throws.
 */
#include "SavePath.h"

#include <stdexcept>

namespace kadrelo::reliability {

std::vector<SavePath> allSavePaths() {
    std::vector<SavePath> paths;
    for (auto group : {clientAndMasterPaths, casePaths, paymentAndDeadlinePaths, officePaths}) {
        std::vector<SavePath> more = group();
        paths.insert(paths.end(), more.begin(), more.end());
    }
    return paths;
}

SavePath savePathNamed(const QString& name) {
    std::vector<SavePath> paths = allSavePaths();
    paths.push_back(halfSavePath());
    for (SavePath& path : paths)
        if (path.name == name)
            return path;
    throw std::invalid_argument("no save path named " + name.toStdString());
}

} // namespace kadrelo::reliability
