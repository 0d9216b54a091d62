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

#include <algorithm>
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

    // "表示", then the event loop turned until the list's read is shown.
    void clickShow() {
        window->showButton().click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->reading(); }));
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

    // The printed pages of every document, each page's cells numbered from
    // its own first row: a document's pages are its rows from one row that
    // starts a page to the next.
    std::vector<PageCells> printedPages() const {
        static const QRegularExpression cellLine(
            uR"(^([A-Z]+)([0-9]+) (?!format|font|top|bottom)(.*)$)"_s);
        static const QRegularExpression pageLine(uR"(^row ([0-9]+) starts a page$)"_s);
        std::vector<PageCells> pages;
        for (const auto& document : f.output.documents.documents) {
            const QStringList lines = QString::fromUtf8(document.pdf).split(u'\n');
            std::vector<int> starts{1};
            for (const QString& line : lines) {
                if (const QRegularExpressionMatch match = pageLine.match(line); match.hasMatch())
                    starts.push_back(match.captured(1).toInt());
            }
            std::sort(starts.begin(), starts.end());
            std::vector<PageCells> documentPages(starts.size());
            for (const QString& line : lines) {
                const QRegularExpressionMatch match = cellLine.match(line);
                if (!match.hasMatch())
                    continue;
                QString value = match.captured(3);
                if (value.startsWith(u'"') && value.endsWith(u'"'))
                    value = value.mid(1, value.size() - 2);
                const int row = match.captured(2).toInt();
                const auto page = std::upper_bound(starts.begin(), starts.end(), row) - 1;
                documentPages[static_cast<std::size_t>(page - starts.begin())]
                             [match.captured(1) + QString::number(row - *page + 1)] = value;
            }
            pages.insert(pages.end(), documentPages.begin(), documentPages.end());
        }
        return pages;
    }

    int documentCount() const { return static_cast<int>(f.output.documents.documents.size()); }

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
