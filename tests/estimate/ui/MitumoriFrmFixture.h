// The estimate window on a fresh data folder with the seeded staff, one
// category with two contents, rates of 10 % (8 % up to 2019-09-30),
// "today" 2024-05-01, a few clients, and helpers that store estimate lines
// with their rows, read tables back whole and play the user at the boxes,
// the combos and the line list.
#pragma once

#include "estimate/ui/newMitumori_frm.h"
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
// Category 1 "許可" has the contents 1 "新規申請" (fee 10 007, no default
// advances) and 2 "変更届" (fee 20 000, one default advance of 300).
inline constexpr std::int32_t PlainContent = 100;
inline constexpr std::int32_t ContentWithAdvance = 200;

class MitumoriFrmTest : public ::testing::Test {
protected:
    MitumoriFrmTest() {
        schema::createScratchTables(db());
        SeedMasters(db());
        f.session.gZeiritu = Rate::fromPercent(10);
        f.session.gZenZeiritu = Rate::fromPercent(8);
        f.session.gZeiHizuke = QDate(2019, 9, 30);
        f.session.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0)); });
        for (int code : {5, 6, 8})
            db().execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (?, 'ア', ?)"_s,
                         {code, u"得意先%1"_s.arg(code)});
        db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (1, '許可', 1)"_s);
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp, Hindo) "
                     u"VALUES (1, 1, 0, '申請', ?, 1, 2), (1, 2, 0, '変更届', ?, 1, 1)"_s,
                     {yen(10007), yen(20000)});
        db().execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                     u"VALUES (1, 2, 0, 1, 0, '証紙', ?)"_s,
                     {yen(300)});
    }

    db::Database& db() { return f.session.db(); }

    void open() {
        window = std::make_unique<newMitumori_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Estimate line `dno`/`deda` of the client: fee 100 000 with its tax
    // 10 000, stored with stale (zero) withholding.
    void addEstimate(std::int32_t dno, std::int32_t torCode, std::int16_t deda = 1,
                     const QString& hizuke = u"2024-04-10"_s) {
        db().execute(
            u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, "
            u"BCode, Code, Kubun, Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, "
            u"NebikiZei, IraiGaku, Gensen, JDno, JEda, MitPrt) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"_s,
            {dno, deda, dno, deda, torCode, hizuke, Sikaku1021, yen(100000), yen(10000)});
    }

    db::Value stored(const QString& field, std::int32_t dno, std::int16_t deda = 1) {
        return db().scalar(u"SELECT "_s + field + u" FROM Mitumori WHERE Dno = ? AND DEda = ?"_s,
                           {dno, deda});
    }

    // Every row of the table, every field as text, in key order.
    QStringList rowsOf(const QString& table) {
        QStringList rows;
        for (db::Recordset rs = db().query(u"SELECT * FROM "_s + table + u" ORDER BY 1, 2, 3"_s);
             !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.columns().size(); ++i)
                fields << rs.field(i).toText();
            rows << fields.join(u'|');
        }
        return rows;
    }

    ui::ShiftJisLineEdit& box(int index) const { return *window->screen().uebox[index]; }
    QString text(int index) const { return box(index).text(); }
    QComboBox& combo(int index) const { return *window->screen().ucbox[index]; }
    ui::Grid& lineList() const { return *window->screen().lineList; }
    QString clientCode() const { return window->screen().ebox[0]->text(); }

    // The user types into a line box: focus in, new text, focus out.
    void type(int index, const QString& typed) {
        box(index).setFocus();
        QApplication::processEvents();
        box(index).setText(typed);
        window->screen().cmdUTuika->setFocus();
        QApplication::processEvents();
    }

    // The user picks the item numbered `number` from a combo's list.
    void choose(int index, std::int32_t number) {
        QComboBox& c = combo(index);
        const int item = c.findData(number);
        ASSERT_GE(item, 0) << number;
        c.setCurrentIndex(item);
        Q_EMIT c.activated(item);
    }

    void clickList(int row, int col) { Q_EMIT lineList().cellClicked(row, col); }

    QStringList callsOf(ui::ScriptedUiServices::CallKind kind) const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(kind))
            texts << call.texts.first();
        return texts;
    }

    fixtures::AppOnFolder f;
    std::unique_ptr<newMitumori_frm> window;
};

} // namespace kadrelo::testing
