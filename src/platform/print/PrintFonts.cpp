#include "platform/print/PrintFonts.h"

#include <QStringView>

namespace kadrelo::print {

namespace {

struct FontWord {
    QStringView word; // found anywhere in the requested name
    QStringView family;
};

// Looked at in order; a name with none of the words prints in sans.
constexpr FontWord FontTable[] = {
    {u"明朝", SerifFamily},    {u"Mincho", SerifFamily}, {u"Serif", SerifFamily},
    {u"ゴシック", SansFamily}, {u"ｺﾞｼｯｸ", SansFamily},   {u"Gothic", SansFamily},
};

} // namespace

QString printFontFamily(const QString& requested) {
    for (const FontWord& entry : FontTable) {
        if (requested.contains(entry.word, Qt::CaseInsensitive))
            return entry.family.toString();
    }
    return QString::fromUtf16(SansFamily);
}

} // namespace kadrelo::print
