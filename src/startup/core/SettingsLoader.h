// Copies the stored settings (zSysFunc and UserOP) into the session at a
// successful login: screen size and scale, printing, colours, menu style,
// backup folder and address-label layout. Every setting has a default that
// applies when its row is missing or cannot be read; nothing is reported
// and nothing is written.
#pragma once

#include "startup/core/Session.h"

#include <QSize>

namespace kadrelo {

// The button-face system colour, which a command button without focus shows.
inline constexpr OleColor ButtonFaceColor = 0x8000000F;
inline constexpr OleColor WhiteColor = 0xFFFFFF;
// The backup folder when UserOP has none; the backup window maps it to the
// folder "Backup" in the user's home folder.
inline constexpr char16_t DefaultBackupPath[] = u"c:\\Backup";

// `screen` is the size of the screen in pixels; the caller (a window layer)
// measures it, so this stays free of widgets.
void LoadSettings(Session& session, QSize screen);

} // namespace kadrelo
