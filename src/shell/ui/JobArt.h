// What the menu pictures show of each group and job: an emblem (one or two
// characters standing for the task) and a short label, and the colour of
// each group in the modern style.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace kadrelo::shell {

struct PictureText {
    QString emblem;
    // Vertical columns in the Edo style, lines in the modern one.
    QStringList label;
};

PictureText groupPictureText(int group);
PictureText jobPictureText(int group, int cell);
QColor groupColour(int group);

} // namespace kadrelo::shell
