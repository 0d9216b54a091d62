// The page size a CUPS media name stands for: a PPD name such as "A4" or
// "Letter", or a self-describing name such as "iso_a4_210x297mm" or
// "na_letter_8.5x11in". A list ("A4,Tray1") gives the first size it names;
// an invalid size when none is recognised.
#pragma once

#include <QPageSize>
#include <QString>

namespace kadrelo::print {

QPageSize pageSizeOfMedia(const QString& media);

} // namespace kadrelo::print
