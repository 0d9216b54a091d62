// The office save paths, one maker each, gathered by officePaths().
#pragma once

#include "SavePath.h"

namespace kadrelo::reliability {

SavePath labelRefillPath(); // LabelRefillPath.cpp
SavePath labelLayoutPath(); // LabelLayoutPath.cpp
SavePath backupPath();      // BackupPath.cpp
SavePath postalPath();      // PostalPath.cpp

} // namespace kadrelo::reliability
