// What every window of the program shares from the start: Kadrelo's own
// icon in each title bar, Qt's Japanese texts on the standard buttons and
// boxes ("キャンセル", "ヘルプ"), and password boxes that echo "*".
#pragma once

#include <QIcon>

class QApplication;

namespace kadrelo::shell {

QIcon programIcon();

// Once, before the first window is made. False when Qt's Japanese
// translations are not installed: the standard texts then stay English.
bool installProgramLook(QApplication& application);

} // namespace kadrelo::shell
