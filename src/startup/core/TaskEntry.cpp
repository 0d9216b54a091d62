/*
 * Looks the name up by variant index, so the array must keep the order of TaskEntry's
 * alternatives: index 4 is JExec.
 */
#include "startup/core/TaskEntry.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo {

QString entryName(const TaskEntry& entry) {
    static const std::array<QString, std::variant_size_v<TaskEntry>> names{
        u"init"_s, u"Exec"_s, u"Exec"_s, u"Exec"_s, u"JExec"_s, u"MExec"_s, u"EtcExec"_s,
    };
    return names.at(entry.index());
}

} // namespace kadrelo
