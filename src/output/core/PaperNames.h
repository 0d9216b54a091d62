// The texts the printer choice shows for a printer's paper and orientation.
// Paper sizes are named by their Windows paper numbers, which Qt's page sizes
// also carry: 1 to 118 are the standard sizes, 256 and above a size of the
// user's own; every other number has no name.
#pragma once

#include <QString>

namespace kadrelo::output {

// "A4、210 x 297 mm" for 9, "ユーザ定義" for 256 or more, an empty text for
// a number without a name.
QString PaperSizeName(int paperCode);
// "縦" for orientation 1 (portrait), "横" for any other.
QString OrientationName(int orientation);

} // namespace kadrelo::output
