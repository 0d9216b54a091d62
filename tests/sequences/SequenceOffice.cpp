/*
 * Copies the generated office into a temporary folder, opens the copy and loads its settings and
 * tax rates into the session. The order matters: the folder must be filled before OpenDB, and the
 * database must be open before the masters are seeded and the settings read.
 */
#include "SequenceOffice.h"

#include "genoffice/GenerateOffice.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SeedMasters.h"
#include "startup/core/SettingsLoader.h"
#include "startup/core/TaxRates.h"
#include "support/WidgetTestApp.h"
#include "tools/genoffice/GeneratedOffice.h"

#include <QDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

// The office has a seed of its own; the run's seed goes only to the answers.
constexpr int Clients = 40;
constexpr int Years = 2;
constexpr std::uint64_t OfficeSeed = 11;

QString copiedOffice(const QTemporaryDir& root) {
    const QString folder = root.filePath(u"office"_s);
    if (!root.isValid() || !QDir().mkpath(folder))
        throw std::runtime_error("no folder for the office copy");
    genoffice::testing::generatedOffice(Clients, Years, OfficeSeed)
        .db->backupTo(QDir(folder).filePath(u"Zurizu.MDB"_s));
    // The print templates and help pages the office is given.
    copyMissingShippedFiles(folder);
    return folder;
}

} // namespace

SequenceOffice::SequenceOffice(std::uint64_t seed)
    : m_answers(seed), m_app{m_session, m_answers, m_windows,        m_keyboard,
                             m_screen,  QString(), m_output.context, &m_opener} {
    kadrelo::testing::widgetTestApp();
    const QString folder = copiedOffice(m_root);
    m_app.dataFolder = folder;
    m_session.gDB = OpenDB(folder).db;
    SeedMasters(m_session.db());
    LoadSettings(m_session, m_screen.screenSize());
    LoadZei(m_session);
    m_session.gScale = Currency::fromYen(1);
    // The day after the office's history ends.
    m_session.setClock([] { return QDateTime(genoffice::LastOfficeDay.addDays(1), QTime(10, 0)); });
}

// Members are destroyed after this body, so the windows go while the session and registry still
// exist. m_root, declared first, goes last.
SequenceOffice::~SequenceOffice() {
    for (QWidget* window : m_windows.loadedWindows())
        delete window;
}

} // namespace kadrelo::sequences
