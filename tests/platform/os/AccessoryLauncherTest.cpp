// Accessory programs: the first installed candidate is chosen, and an
// accessory with nothing installed reports false instead of failing.
#include "platform/os/AccessoryLauncher.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::os {
namespace {

const QString Missing = u"kadrelo-test-no-such-program"_s;

TEST(AccessoryLauncherTest, FirstInstalledCandidateIsChosen) {
    const AccessoryLauncher launcher({
        {Accessory::Calculator, {{Missing, {}}, {u"true"_s, {u"--x"_s}}, {u"false"_s, {}}}},
    });
    const std::optional<AccessoryCommand> chosen = launcher.resolve(Accessory::Calculator);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->program, QStandardPaths::findExecutable(u"true"_s));
    EXPECT_EQ(chosen->arguments, QStringList{u"--x"_s});
    EXPECT_TRUE(launcher.start(Accessory::Calculator));
}

TEST(AccessoryLauncherTest, NothingInstalledIsFalse) {
    const AccessoryLauncher launcher({
        {Accessory::Calculator, {{Missing, {}}}},
        {Accessory::Magnifier, {}},
    });
    for (const Accessory accessory : {Accessory::Calculator, Accessory::Magnifier,
                                      Accessory::TextEditor, Accessory::CharacterMap}) {
        EXPECT_FALSE(launcher.resolve(accessory).has_value());
        EXPECT_FALSE(launcher.start(accessory));
    }
}

TEST(AccessoryLauncherTest, EveryAccessoryHasDefaultCandidates) {
    const AccessoryCommands defaults = defaultAccessoryCommands();
    for (const Accessory accessory : {Accessory::Calculator, Accessory::TextEditor,
                                      Accessory::CharacterMap, Accessory::Magnifier}) {
        ASSERT_TRUE(defaults.contains(accessory));
        EXPECT_FALSE(defaults.at(accessory).empty());
    }
}

} // namespace
} // namespace kadrelo::os
