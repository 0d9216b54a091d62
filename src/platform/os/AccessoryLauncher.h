// Starts the small desk programs the hot keys of every work window offer
// (calculator, text editor, character map, magnifier). Each accessory has a
// list of candidate commands; the first one installed is started, on its
// own and without a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace kadrelo::os {

enum class Accessory { Calculator, TextEditor, CharacterMap, Magnifier };

struct AccessoryCommand {
    QString program;
    QStringList arguments;
};

using AccessoryCommands = std::map<Accessory, std::vector<AccessoryCommand>>;

// The desktop programs found on common Linux desktops, most likely first.
AccessoryCommands defaultAccessoryCommands();

class AccessoryLauncher {
public:
    explicit AccessoryLauncher(AccessoryCommands commands = defaultAccessoryCommands());

    // The first candidate whose program is found, with its full path.
    std::optional<AccessoryCommand> resolve(Accessory accessory) const;
    // False when no candidate is installed or it would not start.
    bool start(Accessory accessory) const;

private:
    AccessoryCommands m_commands;
};

} // namespace kadrelo::os
