/*
 * Reads, normalises, checks and saves the scale factor, which stays text in the settings and
 * becomes a number only for the range check and the session.
 */
#include "setup/core/ScaleSetting.h"

#include "startup/core/Conversions.h"
#include "startup/core/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

constexpr int ScaleCode = 1;

bool isFullWidthNumberSign(QChar c) {
    return (c >= u'０' && c <= u'９') || c == u'．' || c == u'－';
}

} // namespace

QString storedScaleText(const db::Database& db) {
    return readSettingOr(db, SettingsTable::System, ScaleCode, u"1"_s);
}

QString scaleTextAsTyped(const QString& typed) {
    QString text = typed;
    for (QChar& c : text) {
        // The full-width digits, point and minus all lie 0xFEE0 above their ASCII forms, so one
        // subtraction serves them all.
        if (isFullWidthNumberSign(c))
            c = QChar(c.unicode() - (u'０' - u'0'));
    }
    return text;
}

bool isScaleInRange(const QString& text) {
    const Currency scale = ValNumCur(text);
    // The window's note gives 0.8 to 1; a smaller factor would leave every
    // later window too small to read.
    return scale >= Currency::fromRaw(8000) && scale <= Currency::fromYen(1);
}

void saveScale(Session& session, const QString& text) {
    // Written first, so an exception here leaves gScale unchanged.
    writeSetting(session.db(), SettingsTable::System, ScaleCode, text);
    session.gScale = ValNumCur(text);
}

} // namespace kadrelo::setup
