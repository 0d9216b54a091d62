// The three money lists on a fresh data folder: a window shown active as
// the shell opens it and prepared, the rows they read (through the slip
// window's fixture, plus fully priced commission lines), the templates the
// in-memory engine opens, and the printed pages read back cell by cell.
#pragma once

#include "DnyFrmFixture.h"

#include "output/ui/Prt_frm.h"
#include "platform/ui/Grid.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace kadrelo::testing {

struct PricedLine {
    std::int32_t dno;
    std::int32_t torCode;
    QString seikyuHizuke; // ISO date
    std::int64_t hosyuu = 0;
    std::int64_t zei = 0;
    std::int64_t tatekae = 0;
    std::int16_t deda = 1;
};

// A printed page: its cells as the sheet held them, numbers as plain digits.
using PageCells = std::map<QString, QString>;

template <typename Window>
class MoneyListTest : public ::testing::Test {
protected:
    void open() {
        window = std::make_unique<Window>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    void addLine(const PricedLine& l) {
        f.db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun, "
                       u"Hosyuu, Zei, Tatekae, SeikyuHizuke) VALUES (?, ?, ?, 1, ?, 1, 1, 0, ?, ?, "
                       u"?, ?)"_s,
                       {l.dno, l.deda, l.dno, l.torCode, Currency::fromYen(l.hosyuu),
                        Currency::fromYen(l.zei), Currency::fromYen(l.tatekae), l.seikyuHizuke});
    }
    void pay(std::int32_t dno, std::int32_t torCode, const QString& hizuke, std::int64_t gaku,
             std::int32_t udno = 0) {
        rows.addSlip({dno, 1, torCode, hizuke, gaku, u"入金"_s, udno});
    }

    // The in-memory engine needs only a file under the template's name.
    void provideTemplate(const QString& name) {
        QDir(f.folder.path()).mkpath(u"Prt"_s);
        QFile file(f.folder.path() + u"/Prt/"_s + name + u".xls"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void answerPrinterChoice(bool ok) {
        f.services.queueModal([ok](QDialog& dialog) {
            auto& choice = static_cast<output::Prt_frm&>(dialog);
            (ok ? choice.cmsOK() : choice.cmdCancel()).click();
            return ok ? 1 : 0;
        });
    }

    std::vector<PageCells> printedPages() const {
        static const QRegularExpression cellLine(
            uR"(^([A-Z]+[0-9]+) (?!format|font|top|bottom)(.*)$)"_s);
        std::vector<PageCells> pages;
        for (const auto& document : f.output.documents.documents) {
            PageCells cells;
            for (const QString& line : QString::fromUtf8(document.pdf).split(u'\n')) {
                const QRegularExpressionMatch match = cellLine.match(line);
                if (!match.hasMatch())
                    continue;
                QString value = match.captured(2);
                if (value.startsWith(u'"') && value.endsWith(u'"'))
                    value = value.mid(1, value.size() - 2);
                cells[match.captured(1)] = value;
            }
            pages.push_back(std::move(cells));
        }
        return pages;
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }

    void pressIn(QWidget& field, Qt::Key key) {
        field.setFocus();
        QTest::keyClick(&field, key);
    }
    void typeAndEnter(QLineEdit& field, const QString& text) {
        field.setText(text);
        pressIn(field, Qt::Key_Return);
    }
    void press(Qt::Key key) { QTest::keyClick(window->focusWidget(), key); }

    static QStringList row(const ui::Grid& grid, int r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        return cells;
    }
    static QStringList column(const ui::Grid& grid, int c) {
        QStringList cells;
        for (int r = 1; r < grid.rows(); ++r)
            cells << grid.textMatrix(r, c);
        return cells;
    }

    fixtures::AppOnFolder f;
    PaymentRows rows{f.db()};
    std::unique_ptr<Window> window;
};

} // namespace kadrelo::testing
