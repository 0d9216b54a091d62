#include "TrialOffice.h"

#include "tools/genoffice/GeneratedOffice.h"

#include <QDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

// Enough clients and years for every kind of record the paths touch, small
// enough that a copy and its checks take milliseconds.
constexpr int Clients = 60;
constexpr int Years = 2;
constexpr std::uint64_t Seed = 7;

} // namespace

const db::Database& baseOffice() {
    return *genoffice::testing::generatedOffice(Clients, Years, Seed).db;
}

QString copyOffice(const QTemporaryDir& root) {
    const QString folder = root.filePath(u"office"_s);
    if (!QDir().mkpath(folder))
        throw std::runtime_error("no folder for the office copy");
    baseOffice().backupTo(QDir(folder).filePath(u"Zurizu.MDB"_s));
    return folder;
}

} // namespace kadrelo::reliability
