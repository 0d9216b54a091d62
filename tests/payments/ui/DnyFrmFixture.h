// The payment slip window on a fresh data folder, shown active as the shell
// opens it, with helpers that store clients, billed commission lines, slip
// lines and balances brought forward, and that play the user at its boxes.
#pragma once

#include "payments/ui/Dny_frm.h"
#include "platform/db/Currency.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::testing {

using namespace Qt::StringLiterals;

struct SlipRow {
    std::int32_t dno;
    std::int16_t eda;
    std::int32_t torCode;
    QString hizuke; // ISO date
    std::int64_t gaku;
    QString naiyo = u"入金"_s;
    std::int32_t udno = 0;
    std::int16_t deda = 1;
    std::int16_t delF = 0;
};

// Stores the rows the payment windows read.
struct PaymentRows {
    explicit PaymentRows(db::Database& db) : m_db(db) {}

    void addClient(std::int32_t code, const QString& namae, int sime = 20) {
        m_db.execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag, Sime) "
                     u"VALUES (?, ?, 1, 0, ?)"_s,
                     {code, namae, sime});
    }
    void addBilled(std::int32_t dno, std::int32_t torCode, const QString& seikyuHizuke,
                   std::int64_t hosyuu) {
        m_db.execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun, "
                     u"Hosyuu, SeikyuHizuke) VALUES (?, 1, ?, 1, ?, 1, 1, 0, ?, ?)"_s,
                     {dno, dno, torCode, Currency::fromYen(hosyuu), seikyuHizuke});
    }
    void addSlip(const SlipRow& r) {
        m_db.execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, "
                     u"UDno, DEda, DelF) VALUES (?, ?, ?, ?, ?, ?, 1, 20, ?, ?, ?)"_s,
                     {r.dno, r.eda, r.torCode, r.hizuke, Currency::fromYen(r.gaku), r.naiyo, r.udno,
                      r.deda, r.delF});
    }
    void addZan(std::int32_t code, int nen, int getudo, int sime, std::int64_t gaku) {
        m_db.execute(u"INSERT INTO Zan (Code, Nen, Getudo, Sime, Gaku) VALUES (?, ?, ?, ?, ?)"_s,
                     {code, nen, getudo, sime, Currency::fromYen(gaku)});
    }
    // "eda:amount:text" of every line of the slip, in line order.
    QStringList slipLines(std::int32_t dno) {
        QStringList lines;
        for (db::Recordset rs = m_db.query(
                 u"SELECT Eda, Gaku, Naiyo FROM Dny WHERE Dno = ? ORDER BY Eda"_s, {dno});
             !rs.eof(); rs.moveNext()) {
            lines << u"%1:%2:%3"_s.arg(rs.field(0).toLong())
                         .arg(rs.field(1).toCurrency().raw() / Currency::Scale)
                         .arg(rs.field(2).toText());
        }
        return lines;
    }

private:
    db::Database& m_db;
};

class DnyFrmTest : public ::testing::Test {
protected:
    void open() {
        window = std::make_unique<Dny_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    const payments::DnyScreen& s() const { return window->screen(); }
    ui::ShiftJisLineEdit& box(payments::SlipBox index) const { return *s().eBox[index]; }
    QString total(payments::SlipTotal label) const { return s().sTotal[label]->text(); }
    QWidget* focused() const { return window->focusWidget(); }

    void pressIn(QWidget& field, Qt::Key key) {
        field.setFocus();
        QTest::keyClick(&field, key);
    }
    void typeIn(QLineEdit& field, const QString& text) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    void press(Qt::Key key) { QTest::keyClick(window->focusWidget(), key); }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }

    static QStringList row(const ui::Grid& grid, int r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        return cells;
    }

    fixtures::AppOnFolder f;
    PaymentRows rows{f.db()};
    std::unique_ptr<Dny_frm> window;
};

} // namespace kadrelo::testing
