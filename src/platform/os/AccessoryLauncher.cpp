// Programs are looked up on PATH at each start, so one installed while the
// program runs is found by the next hot key. The process is detached: it
// outlives this program and its output never reaches us.
#include "platform/os/AccessoryLauncher.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace kadrelo::os {

AccessoryCommands defaultAccessoryCommands() {
    return {
        {Accessory::Calculator,
         {{u"gnome-calculator"_s, {}}, {u"galculator"_s, {}}, {u"kcalc"_s, {}}, {u"xcalc"_s, {}}}},
        {Accessory::TextEditor,
         {{u"gnome-text-editor"_s, {}}, {u"gedit"_s, {}}, {u"mousepad"_s, {}}, {u"kwrite"_s, {}}}},
        {Accessory::CharacterMap,
         {{u"gucharmap"_s, {}}, {u"gnome-characters"_s, {}}, {u"kcharselect"_s, {}}}},
        {Accessory::Magnifier, {{u"kmag"_s, {}}}},
    };
}

AccessoryLauncher::AccessoryLauncher(AccessoryCommands commands)
    : m_commands(std::move(commands)) {}

std::optional<AccessoryCommand> AccessoryLauncher::resolve(Accessory accessory) const {
    const auto found = m_commands.find(accessory);
    if (found == m_commands.end()) {
        return std::nullopt;
    }
    for (const AccessoryCommand& candidate : found->second) {
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (!path.isEmpty()) {
            return AccessoryCommand{path, candidate.arguments};
        }
    }
    return std::nullopt;
}

bool AccessoryLauncher::start(Accessory accessory) const {
    const std::optional<AccessoryCommand> command = resolve(accessory);
    return command && QProcess::startDetached(command->program, command->arguments);
}

} // namespace kadrelo::os
