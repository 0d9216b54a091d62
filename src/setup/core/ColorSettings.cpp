/*
 * Keeps one table that ties each colour setting's code to its label, its session variable and the
 * colour shown when nothing is stored, and drives both reading and saving from it. Reading looks
 * each code up in the stored settings and builds the rows in table order. Saving takes the texts
 * back in that same order, turns them into numbers, writes them and then updates the session. Both
 * directions pass texts through the same number conversion, so a row shows the colour that its
 * saved number gives.
 */
#include "setup/core/ColorSettings.h"

#include "startup/core/Conversions.h"
#include "startup/core/SettingsStore.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kadrelo::setup {

namespace {

constexpr OleColor White = 16777215;
constexpr OleColor LightGrey = 14737632;

// The member pointer lets one loop set the session's colours without a branch for each code.
struct ColorSetting {
    int code;
    const char16_t* name;
    OleColor Session::*variable;
    OleColor shownWhenMissing;
};

// The order is a contract: readColorRows returns its rows in it and saveColorRows matches the
// texts by position, so a moved line shifts both.
constexpr std::array<ColorSetting, ColorSettingCount> Settings{{
    {16, u"入力部", &Session::gColorInput, White},
    {160, u"ｶﾙﾃ背景", &Session::gColorCarte, LightGrey},
    {161, u"ｶﾙﾃ得意先", &Session::gColorCarteTor, LightGrey},
    {162, u"ｶﾙﾃ受付", &Session::gColorCarteUketuke, LightGrey},
    {163, u"ｶﾙﾃ履歴", &Session::gColorCarteRireki, LightGrey},
    {164, u"見積背景", &Session::gColorMitumori, LightGrey},
    {165, u"見積得意先", &Session::gColorMitumoriTor, LightGrey},
    {166, u"見積受付", &Session::gColorMitumoriUketuke, LightGrey},
    {167, u"見積立替部", &Session::gColorMitumoriTatekae, LightGrey},
    {168, u"見積経費部", &Session::gColorMitumoriKeihi, LightGrey},
    {169, u"受託背景", &Session::gColorJutaku, LightGrey},
    {170, u"受託得意先", &Session::gColorJutakuTor, LightGrey},
    {171, u"受託受付", &Session::gColorJutakuUketuke, LightGrey},
    {172, u"受託立替部", &Session::gColorJutakuTatekae, LightGrey},
    {173, u"受託経費部", &Session::gColorJutakuKeihi, LightGrey},
    {174, u"他背景", &Session::gColorEtc, LightGrey},
    {175, u"ボタン", &Session::gColorButtonFocus, LightGrey},
}};

// A colour number within the 32 bits a colour holds (a system colour may
// have been stored negative); anything else is black, as a text without a
// number is.
std::int64_t colourNumber(const QString& text) {
    // A fraction is rounded before the range test, so a text reading 12.6 gives 13.
    const double number = std::nearbyint(ValNum(text));
    // Written as a negated range so that a NaN, which fails every comparison, is also turned into
    // 0 before the integer cast.
    if (!(number >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          number <= static_cast<double>(std::numeric_limits<OleColor>::max())))
        return 0;
    return static_cast<std::int64_t>(number);
}

OleColor colourOf(const QString& text) {
    // The cast keeps the low 32 bits, so a system colour stored negative keeps its bit pattern.
    return static_cast<OleColor>(colourNumber(text));
}

} // namespace

const std::array<OleColor, PaletteSize>& colorPalette() {
    static constexpr std::array<OleColor, PaletteSize> palette{
        12632319, 8421631,  192,      12640511, 8438015,  33023,    12648447, 8454143,
        65535,    12648384, 8454016,  49152,    16777152, 16776960, 12632064, 16628102,
        16711680, 12582912, 16761087, 16744703, 12583104, 14737632, 12632256, 16777215,
    };
    return palette;
}

std::vector<ColorRow> readColorRows(const db::Database& db) {
    const std::map<int, QString> stored = readSettings(db, SettingsTable::System);
    std::vector<ColorRow> rows;
    for (const ColorSetting& setting : Settings) {
        const auto found = stored.find(setting.code);
        // The stored text is passed on unchanged in the row, even when it holds no number and the
        // colour beside it is therefore black.
        const QString number =
            found == stored.end() ? QString::number(setting.shownWhenMissing) : found->second;
        rows.push_back({QString::fromUtf16(setting.name), colourOf(number), number});
    }
    return rows;
}

void saveColorRows(Session& session, const std::vector<QString>& numbers) {
    // The loops below index the texts by the table's positions, so a list of another length is a
    // caller's error and stops here before anything is written.
    if (numbers.size() != Settings.size())
        throw std::logic_error("the colour window saves its seventeen rows");
    std::vector<Setting> settings;
    for (std::size_t i = 0; i < Settings.size(); ++i)
        settings.push_back({Settings[i].code, QString::number(colourNumber(numbers[i]))});
    // Written before the session is touched, so an exception from the write leaves the session's
    // colours as they were.
    writeSettings(session.db(), SettingsTable::System, settings);
    for (std::size_t i = 0; i < Settings.size(); ++i)
        session.*Settings[i].variable = colourOf(numbers[i]);
}

} // namespace kadrelo::setup
