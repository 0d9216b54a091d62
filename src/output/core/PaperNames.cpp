// The Japanese names Windows gives its standard paper sizes. The blanks in
// the names of 69 and 74 are full-width, as they are there.
#include "output/core/PaperNames.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// The lowest number taken as a size of the user's own. Numbers from here up share one name, so 256
// and 300 cannot be told apart by their text.
constexpr int UserDefinedPaper = 256;
// The one orientation value that is tested for. Landscape needs no constant, because
// OrientationName gives its name to whatever is not portrait.
constexpr int Portrait = 1;

// Indexed by paper number; 0 has no name.
constexpr const char16_t* StandardPaperNames[] = {
    u"",                                  // 0
    u"レター、8 1/2 x 11 in",             // 1
    u"レター スモール、8 1/2 x 11 in",    // 2
    u"タブロイド、11 x 17 in",            // 3
    u"レジャー、17 x 11 in",              // 4
    u"リーガル、8 1/2 x 14 in",           // 5
    u"ステートメント、5 1/2 x 8 1/2 in",  // 6
    u"エグゼクティブ、7 1/2 x 10 1/2 in", // 7
    u"A3、297 x 420 mm",                  // 8
    u"A4、210 x 297 mm",                  // 9
    u"A4 Small、210 x 297 mm",            // 10
    u"A5、148 x 210 mm",                  // 11
    u"B4、250 x 354 mm",                  // 12
    u"B5、182 x 257 mm",                  // 13
    u"フォリオ、8 1/2 x 13 in",           // 14
    u"クォート、215 x 275 mm",            // 15
    u"10 x 14 in",                        // 16
    u"11 x 17 in",                        // 17
    u"ノート、8 1/2 x 11 in",             // 18
    u"封筒 #9、3 7/8 x 8 7/8 in",         // 19
    u"封筒 #10、4 1/8 x 9 1/2 in",        // 20
    u"封筒 #11、4 1/2 x 10 3/8 in",       // 21
    u"封筒 #12、4 1/2 x 11 in",           // 22
    u"封筒 #14、5 x 11 1/2 in",           // 23
    u"C サイズ シート",                   // 24
    u"D サイズ シート",                   // 25
    u"E サイズ シート",                   // 26
    u"封筒 DL、110 x 220 mm",             // 27
    u"封筒 C5、162 x 229 mm",             // 28
    u"封筒 C3、324 x 458 mm",             // 29
    u"封筒 C4、229 x 324 mm",             // 30
    u"封筒 C6、114 x 162 mm",             // 31
    u"封筒 C65、114 x 229 mm",            // 32
    u"封筒 B4、250 x 353 mm",             // 33
    u"封筒 B5、176 x 250 mm",             // 34
    u"封筒 B6、176 x 125 mm",             // 35
    u"封筒、110 x 230 mm",                // 36
    u"封筒 Monarch、3 7/8 x 7 1/2 in",    // 37
    u"封筒、3 5/8 x 6 1/2 in",            // 38
    u"14 7/8 x 11 in",                    // 39
    u"8 1/2 x 12 in",                     // 40
    u"8 1/2 x 13 in",                     // 41
    u"B4(ISO) 250 x 353",                 // 42
    u"はがき 100 x 148",                  // 43
    u"9 x 11 in",                         // 44
    u"10 x 11 in",                        // 45
    u"15 x 11 in",                        // 46
    u"220 x 220 mm",                      // 47
    u"RESERVED--DO NOT USE",              // 48
    u"RESERVED--DO NOT USE",              // 49
    u"9/275 x 12 in",                     // 50
    u"9/275 x 15 in",                     // 51
    u"11.69 x 18 in",                     // 52
    u"A4 9.27 x 12.69 in",                // 53
    u"8/275 x 11 in",                     // 54
    u"A4 210 x 297 mm",                   // 55
    u"9/275 x 12 in",                     // 56
    u"A4 227 x 356 mm",                   // 57
    u"A3 305 x 487 mm",                   // 58
    u"8.5 x 12.69 in",                    // 59
    u"A4 210 x 330 mm",                   // 60
    u"A5 148 x 210 mm",                   // 61
    u"B5 182 x 257 mm",                   // 62
    u"A3 322 x 445 mm",                   // 63
    u"A5 174 x 235 mm",                   // 64
    u"B5 201 x 276 mm",                   // 65
    u"A2 420 x 594 mm",                   // 66
    u"A3 297 x 420 mm",                   // 67
    u"A3 322 x 445 mm",                   // 68
    u"往復はがき　200 x 148 mm",          // 69
    u"A6 105 x 148",                      // 70
    u"角形２号 240 x 332",                // 71
    u"角形３号 216 x 277",                // 72
    u"長形３号 120 x 235",                // 73
    u"長形４号　90 x 205",                // 74
    u"11 x 8 1/2 11 in",                  // 75
    u"A3 420 x 297 mm",                   // 76
    u"A4 297 x 210 mm",                   // 77
    u"A5 210 x 148 mm",                   // 78
    u"B4 364 x 257 mm",                   // 79
    u"B5 257 x 182 mm",                   // 80
    u"はがき 148 x 100 mm",               // 81
    u"往復はがき 148 x 200 mm",           // 82
    u"148 x 105 mm",                      // 83
    u"角形２号 Rotated",                  // 84
    u"角形３号 Rotated",                  // 85
    u"長形３号 Rotated",                  // 86
    u"長形４号 Rotated",                  // 87
    u"B6 128 x 182",                      // 88
    u"B6 182 x 128",                      // 89
    u"12 x 11 in",                        // 90
    u"洋形４号 105 x 235 mm",             // 91
    u"洋形４号 235 x 105 mm",             // 92
    u"146 x 215 mm",                      // 93
    u"97 X 151 mm",                       // 94
    u"97 x 151 mm",                       // 95
    u"102 x 165 mm",                      // 96
    u"102 x 176 mm",                      // 97
    u"125 x 176 mm",                      // 98
    u"110 x 208 mm",                      // 99
    u"110 x 220 mm",                      // 100
    u"120 x 230 mm",                      // 101
    u"160 x 230 mm",                      // 102
    u"120 x 309 mm",                      // 103
    u"229 x 324 mm",                      // 104
    u"324 x 458 mm",                      // 105
    u"PRC 16K Rotated",                   // 106
    u"PRC 32K Rotated",                   // 107
    u"PRC 32K(Big) Rotated",              // 108
    u"165 x 102 mm",                      // 109
    u"176 x 102 mm",                      // 110
    u"176 x 125 mm",                      // 111
    u"208 x 110 mm",                      // 112
    u"220 x 110 mm",                      // 113
    u"230 x 120 mm",                      // 114
    u"230 x 160 mm",                      // 115
    u"309 x 120 mm",                      // 116
    u"324 x 229 mm",                      // 117
    u"458 x 324 mm",                      // 118
};

} // namespace

// The number is the place in the table, so an entry put in or taken out in the middle would shift
// the names of all later sizes; a size without a name has to keep its place with an empty text.
// The names are for display and do not lead back to a number: 50 and 56 share one text, as do 48
// and 49, and 63 and 68. A caller that needs the size later must keep the number itself.
QString PaperSizeName(int paperCode) {
    // This test has to come first. The table ends at 118, so a number such as 256 would otherwise
    // be caught by the range check below and come back without a name.
    if (paperCode >= UserDefinedPaper)
        return u"ユーザ定義"_s;
    // The upper bound is taken from the table itself, so a name added at its end is reached
    // without a change here. The cast keeps the comparison between signed values. The 119 entries
    // admit 0 to 118; -1 and 119 to 255 leave with an empty text, and no number raises an error.
    if (paperCode < 0 || paperCode >= static_cast<int>(std::size(StandardPaperNames)))
        return {};
    // The index is known to lie inside the table at this point. For 0 it finds the empty entry, so
    // that number looks the same to a caller testing isEmpty as one outside the table. The entry
    // is read up to its terminating zero, which is why the table needs no lengths, and the
    // returned text holds its own copy of the characters.
    return QString::fromUtf16(StandardPaperNames[paperCode]);
}

QString OrientationName(int orientation) {
    // There is no empty result as there is for paper: 2 gives "横", and so do 0 and negative
    // numbers, so a caller cannot learn from the text that an orientation was unknown.
    return orientation == Portrait ? u"縦"_s : u"横"_s;
}

} // namespace kadrelo::output
