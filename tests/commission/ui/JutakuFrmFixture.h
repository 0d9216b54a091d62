// The commission window on a fresh data folder with the seeded masters,
// rates of 10 % (8 % up to 2019-09-30), "today" 2024-05-01, a few clients
// and helpers that store commission lines, slips and intake lines and play
// the user at the line boxes.
#pragma once

#include "commission/ui/newJutaku_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/SchemaSetup.h"
#include "startup/core/SeedMasters.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::testing {

using namespace Qt::StringLiterals;

inline Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

// Qualification 7 (行政書士) withholds by category 6, 10.21 %.
inline constexpr std::int16_t Sikaku1021 = 7;

class JutakuFrmTest : public ::testing::Test {
protected:
    JutakuFrmTest() {
        schema::createScratchTables(db());
        SeedMasters(db());
        f.session.gZeiritu = Rate::fromPercent(10);
        f.session.gZenZeiritu = Rate::fromPercent(8);
        f.session.gZeiHizuke = QDate(2019, 9, 30);
        f.session.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0)); });
        for (int code : {5, 6, 8})
            db().execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (?, 'ア', ?)"_s,
                         {code, u"得意先%1"_s.arg(code)});
    }

    // The window's own connection, which also holds its scratch tables.
    db::Database& db() { return f.session.db(); }

    // The window shown and active, not yet prepared.
    void open() {
        window = std::make_unique<newJutaku_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Commission `dno`/1 of the client: fee 100 000 with its tax 10 000,
    // nothing else, stored with stale (zero) withholding.
    void addCommission(std::int32_t dno, std::int32_t torCode,
                       const QString& hizuke = u"2024-04-10"_s, std::int16_t sikaku = Sikaku1021) {
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, "
                     u"Code, Kubun, Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, "
                     u"NebikiZei, IraiGaku, Gensen, SeiPrt, Nen) "
                     u"VALUES (?, 1, ?, 1, ?, ?, ?, 1, 1, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"_s,
                     {dno, dno, torCode, hizuke, sikaku, yen(100000), yen(10000)});
    }

    db::Value stored(const QString& field, std::int32_t dno) {
        return db().scalar(u"SELECT "_s + field + u" FROM Jutaku WHERE Dno = ? AND DEda = 1"_s,
                           {dno});
    }

    ui::ShiftJisLineEdit& box(int index) const { return *window->screen().uebox[index]; }
    QString text(int index) const { return box(index).text(); }
    QString clientCode() const { return window->screen().ebox[0]->text(); }

    // The user types into a line box: focus in, new text, focus out.
    void type(int index, const QString& typed) {
        box(index).setFocus();
        QApplication::processEvents();
        box(index).setText(typed);
        window->screen().cmdUTuika->setFocus();
        QApplication::processEvents();
    }

    QStringList callsOf(ui::ScriptedUiServices::CallKind kind) const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(kind))
            texts << call.texts.first();
        return texts;
    }

    fixtures::AppOnFolder f;
    std::unique_ptr<newJutaku_frm> window;
};

} // namespace kadrelo::testing
