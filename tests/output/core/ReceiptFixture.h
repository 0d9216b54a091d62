// A session on a fresh data folder with the office, client 5 (山田 太郎),
// intake 17 (建設業許可 新規) and a way to store slip lines, for the receipt
// writers; a sheet engine that counts the templates it opens, and an output
// that keeps the documents.
#pragma once

#include "RecordingOutput.h"

#include "output/core/EX.h"
#include "platform/sheet/MemorySheetEngine.h"
#include "support/SessionFixture.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kadrelo::fixtures {

using namespace Qt::StringLiterals;

class CountingSheetEngine : public sheet::MemorySheetEngine {
public:
    std::unique_ptr<sheet::Sheet> openTemplate(const QString& path) override {
        ++opened;
        return MemorySheetEngine::openTemplate(path);
    }
    int opened = 0;
};

struct ReceiptFixture : SessionOnFolder {
    ReceiptFixture() {
        db().execute(u"INSERT INTO Com (Syozoku, Addr1, Addr2, Kaisya, Daihyo) VALUES "
                     u"('東京都行政書士会', '東京都千代田区 ', '丸の内1-2-3', "
                     u"'山田行政書士事務所', '山田 一郎')"_s);
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag) "
                     u"VALUES (5, '山田 太郎', 1, 0)"_s);
        db().execute(
            u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, '建設業許可')"_s);
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, BCode, Code, Kubun) "
                     u"VALUES (17, 1, 5, 1, 1, 0)"_s);
    }

    db::Database& db() { return session.db(); }

    // Line `eda` of slip 1 of client 5, dated 2015-04-01, paying intake 17.
    void addLine(std::int16_t eda, std::int64_t yen, const QString& naiyo, std::int16_t kubun = 1) {
        db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda) "
                     u"VALUES (1, ?, 5, '2015-04-01', ?, ?, ?, 17, 1)"_s,
                     {eda, Currency::fromYen(yen), naiyo, kubun});
    }

    CountingSheetEngine engine;
    RecordingOutput printer;
    output::EX ex{session, engine, printer, folder.path()};
};

} // namespace kadrelo::fixtures
