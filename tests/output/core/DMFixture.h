// A session on a fresh data folder with a label-sheet layout (3 across, 7
// down, 70 × 40 mm labels, 10 mm margins, no gaps, saved as the window
// saves it), client 15 (山田 太郎, 〒 123-4567, 千代田区丸の内1-1) and the
// window's part of a label run played by a script: the printer choice
// gives the target and offsets the test sets, or is cancelled; the wait
// window's showing and hiding are written down, and the label codes in
// TempDM are read while the run goes on.
#pragma once

#include "output/core/DMPublish.h"
#include "output/core/LabelLayoutStore.h"
#include "output/core/LabelOpener.h"
#include "output/core/RecordingTarget.h"
#include "startup/core/SchemaSetup.h"
#include "support/SessionFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::fixtures {

using namespace Qt::StringLiterals;

// The codes of TempDM's rows, in order.
inline std::vector<std::int32_t> tempDMCodes(const db::Database& db) {
    std::vector<std::int32_t> codes;
    for (db::Recordset rs = db.query(u"SELECT Code FROM TempDM ORDER BY Code"_s); !rs.eof();
         rs.moveNext())
        codes.push_back(static_cast<std::int32_t>(rs.field(0).toLong()));
    return codes;
}

class ScriptedDMSteps : public output::DMPublishSteps {
public:
    std::optional<output::DMDestination> choosePrinter() override {
        ++choices;
        if (chooseDestination)
            return chooseDestination();
        return output::DMDestination{&target, offsetMm};
    }
    void showWait(const QString& text) override {
        events << u"wait "_s + text;
        if (whileWaiting)
            whileWaiting();
    }
    void hideWait() override { events << u"hide"_s; }

    output::RecordingTarget target;
    QPoint offsetMm;
    // When set, the printer choice; nothing for a cancelled one.
    std::function<std::optional<output::DMDestination>()> chooseDestination;
    std::function<void()> whileWaiting;
    int choices = 0;
    QStringList events;
};

struct DMFixture : SessionOnFolder {
    DMFixture() {
        schema::createScratchTables(session.db());
        session.gWareki = 1;
        db().execute(
            u"INSERT INTO Tor (Code, Namae, KubunCode, Yubin, Addr1, Addr2, Addr3) "
            u"VALUES (15, '山田 太郎', 1, '123-4567', '東京都', '千代田区丸の内1-1', ' ')"_s);
        saveLayout(u"3"_s, u"7"_s);
    }

    db::Database& db() { return session.db(); }

    void saveLayout(const QString& across, const QString& down) {
        output::SaveLayout(session, {across, down, u"10"_s, u"10"_s, u"70"_s, u"40"_s, u"0"_s,
                                     u"0"_s, QString(), u"A4"_s, u"テスト"_s});
    }

    // A client for the labels, with its address.
    void addClient(std::int32_t code, const QString& name, const QString& addr2) {
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, Yubin, Addr2) "
                     u"VALUES (?, ?, 1, '100-0001', ?)"_s,
                     {code, name, addr2});
    }

    void chooseLabels(const std::vector<output::DMLabelChoice>& chosen) {
        ASSERT_TRUE(output::FillTempDM(db(), chosen));
    }

    output::DMPublishResult print(const QString& row, const QString& column) {
        output::DMPublish publish(session, pb, steps);
        return publish.print(row, column);
    }

    output::PB pb{session};
    ScriptedDMSteps steps;
};

} // namespace kadrelo::fixtures
