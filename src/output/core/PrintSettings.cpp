/*
 * Moves the three print settings between their stored texts and booleans, and carries a save over
 * into the session's own values.
 */
#include "output/core/PrintSettings.h"

#include "startup/core/Conversions.h"
#include "startup/core/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int PreviewCode = 2;
constexpr int WindowEnvelopesCode = 3;
constexpr int BusinessKindCode = 4;

bool storedOn(const db::Database& db, int code) {
    const std::optional<QString> text = readSetting(db, SettingsTable::System, code);
    // A missing row counts as on. Preview's off value "2" needs no case of its own, since anything
    // but 1 is off.
    return !text || ValNum(*text) == 1;
}

QString oneOrZero(bool on) {
    return on ? u"1"_s : u"0"_s;
}

} // namespace

PrintSettings StoredPrintSettings(const db::Database& db) {
    return {storedOn(db, PreviewCode), storedOn(db, WindowEnvelopesCode),
            storedOn(db, BusinessKindCode)};
}

void SavePrintSettings(Session& session, const PrintSettings& settings) {
    writeSettings(session.db(), SettingsTable::System,
                  {{PreviewCode, settings.preview ? u"1"_s : u"2"_s},
                   {WindowEnvelopesCode, oneOrZero(settings.windowEnvelopes)},
                   {BusinessKindCode, oneOrZero(settings.businessKind)}});
    // Set after the write, so if writeSettings throws, the session keeps its earlier values.
    session.gPreview = settings.preview;
    session.gMadoFutou = settings.windowEnvelopes ? 1 : 0;
    session.gPrtSinki = settings.businessKind ? 1 : 0;
}

} // namespace kadrelo::output
