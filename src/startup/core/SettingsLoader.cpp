#include "startup/core/SettingsLoader.h"

#include "platform/db/DbError.h"
#include "startup/core/Conversions.h"
#include "startup/core/SettingsStore.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace kadrelo {

namespace {

// A screen this high or lower cannot show the windows at full size.
constexpr int LowScreenHeight = 784;
constexpr Currency LowScreenScale = Currency::fromRaw(9000);
constexpr Currency FullScale = Currency::fromYen(1);
constexpr OleColor DefaultInputColor = 0xC0E0FF;
constexpr OleColor DefaultSectionColor = 0xE0E0E0;

// The rows of one settings table, code → stored text. A table that cannot
// be read counts as empty, so every setting takes its default.
class StoredSettings {
public:
    StoredSettings(const db::Database& db, SettingsTable table) {
        try {
            m_texts = readSettings(db, table);
        } catch (const db::DbError&) {
            m_texts.clear();
        }
    }

    std::optional<QString> text(int code) const {
        const auto found = m_texts.find(code);
        if (found == m_texts.end())
            return std::nullopt;
        return found->second;
    }

    std::optional<double> number(int code) const {
        const auto stored = text(code);
        if (!stored)
            return std::nullopt;
        return ValNum(*stored);
    }

private:
    std::map<int, QString> m_texts;
};

// A number stored into a whole-number setting is rounded half to even; one
// beyond the type's range cannot be read.
template <typename Int>
std::optional<Int> wholeNumber(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

// Colours are stored as the signed 32-bit value the colour window wrote,
// so a system colour (high bit set) may come back negative.
std::optional<OleColor> colour(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<OleColor>::max())))
        return std::nullopt;
    return static_cast<OleColor>(static_cast<std::int64_t>(rounded));
}

// A scale outside (0, 1] would make the windows vanish or overflow the
// screen; it counts as unreadable.
std::optional<Currency> scale(double value) {
    const auto amount = Currency::fromDouble(value);
    if (!amount || *amount <= Currency() || *amount > FullScale)
        return std::nullopt;
    return amount;
}

std::optional<bool> isOne(double value) {
    return value == 1;
}

std::optional<std::int16_t> oneOrZero(double value) {
    return static_cast<std::int16_t>(value == 1 ? 1 : 0);
}

template <typename T, typename Convert>
T settingOr(const StoredSettings& settings, int code, T fallback, Convert convert) {
    const auto stored = settings.number(code);
    if (!stored)
        return fallback;
    return convert(*stored).value_or(fallback);
}

void loadSystemSettings(Session& s, const StoredSettings& sys) {
    s.gMenuType = settingOr<std::int16_t>(sys, 123, 0, wholeNumber<std::int16_t>);
    s.gScale = settingOr(sys, 1, FullScale, scale);
    s.gPreview = settingOr(sys, 2, false, isOne);
    s.gMadoFutou = settingOr<std::int16_t>(sys, 3, 1, oneOrZero);
    s.gPrtSinki = settingOr<std::int16_t>(sys, 4, 1, oneOrZero);

    s.gColorWhite = WhiteColor;
    s.gColorButton = ButtonFaceColor;
    s.gColorInput = settingOr(sys, 16, DefaultInputColor, colour);
    OleColor* const sections[] = {
        &s.gColorCarte,           &s.gColorCarteTor,        &s.gColorCarteUketuke,
        &s.gColorCarteRireki,     &s.gColorMitumori,        &s.gColorMitumoriTor,
        &s.gColorMitumoriUketuke, &s.gColorMitumoriTatekae, &s.gColorMitumoriKeihi,
        &s.gColorJutaku,          &s.gColorJutakuTor,       &s.gColorJutakuUketuke,
        &s.gColorJutakuTatekae,   &s.gColorJutakuKeihi,     &s.gColorEtc,
    };
    int code = 160;
    for (OleColor* section : sections)
        *section = settingOr(sys, code++, DefaultSectionColor, colour);
    s.gColorButtonFocus = settingOr(sys, 175, s.gColorButton, colour);
}

void loadUserSettings(Session& s, const StoredSettings& user) {
    s.gWareki = 1;
    s.gBackupPath = user.text(3).value_or(QString::fromUtf16(DefaultBackupPath));
    s.gDMRetu = settingOr<std::int16_t>(user, 10, 0, wholeNumber<std::int16_t>);
    s.gDMGyou = settingOr<std::int16_t>(user, 11, 0, wholeNumber<std::int16_t>);
    Currency* const layout[] = {&s.gDMspX, &s.gDMspY, &s.gDMx, &s.gDMy, &s.gDMxx, &s.gDMyy};
    int code = 12;
    for (Currency* millimetres : layout)
        *millimetres = settingOr(user, code++, Currency(), Currency::fromDouble);
}

} // namespace

void LoadSettings(Session& session, QSize screen) {
    session.gScreenX = screen.width();
    session.gScreenY = screen.height();
    loadSystemSettings(session, StoredSettings(session.db(), SettingsTable::System));
    if (session.gScreenY <= LowScreenHeight)
        session.gScale = LowScreenScale;
    loadUserSettings(session, StoredSettings(session.db(), SettingsTable::User));
}

} // namespace kadrelo
