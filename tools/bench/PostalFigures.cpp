// The postal-code update: a generated dictionary file of the published
// size replaces the office's table Zip through the program's update. It
// writes every row, so no bare query stands beside it.
#include "bench/BenchRun.h"

#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "setup/core/PostalDictionary.h"

#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

constexpr int PublishedRows = 120'000;
constexpr int QuickRows = 12'000;

// A dictionary in SQLite form, as the update takes an extracted file.
QString makeDictionary(const QString& folder, int rows) {
    const QString path = folder + u"/KEN_ALL.mdb"_s;
    auto dictionary = db::Database::create(path);
    dictionary->execute(u"CREATE TABLE Zip (Yubin TEXT, Ken TEXT, KuSiGun TEXT, Machi TEXT)"_s);
    const QStringList prefectures{u"北海道"_s, u"東京都"_s, u"大阪府"_s, u"福岡県"_s,
                                  u"愛知県"_s, u"宮城県"_s, u"広島県"_s, u"沖縄県"_s};
    db::Transaction transaction(*dictionary);
    db::PreparedStatement insert(*dictionary, u"INSERT INTO Zip VALUES (?, ?, ?, ?)"_s);
    for (int i = 0; i < rows; ++i) {
        insert.execute({QString::number(1000000 + i * 7), prefectures[i % prefectures.size()],
                        u"第%1市"_s.arg(i / 300), u"本町%1丁目"_s.arg(i % 300)});
    }
    transaction.commit();
    return path;
}

} // namespace

void postalFigures(BenchRun& run) {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the postal dictionary");
    const int rows = run.quick() ? QuickRows : PublishedRows;
    const QString dictionary = makeDictionary(folder.path(), rows);

    Figure figure{u"postal update"_s, u"dictionary replaced"_s};
    int replaced = 0;
    figure.oursMs = run.time(run.quick() ? 1 : 3, [&] {
        const setup::PostalUpdate update =
            setup::updatePostalDictionary(run.session().db(), dictionary, true);
        if (update.outcome != setup::PostalUpdate::Outcome::Replaced)
            throw std::runtime_error(update.message().toStdString());
        replaced = update.rows;
    });
    figure.rows = replaced;
    figure.perRow = true;
    figure.note = u"no bare query: every row is written"_s;
    run.add(std::move(figure));
}

} // namespace kadrelo::bench
