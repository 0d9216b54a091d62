// The work windows on the office's busiest rows, each figure one step of
// the user on the program's own window as the shell shows it (registered,
// shown and active on the offscreen platform), beside the statements the
// step issues: the chart opening a client's intake and stepping, the
// commission and estimate windows opening their line with the most rows
// and stepping, the slip window stepping with both lists, and the case
// payment window listing a client's billed lines.
#include "bench/BenchRun.h"
#include "bench/FigureTable.h"
#include "bench/OfficePicks.h"
#include "bench/WindowPicks.h"

#include "chart/ui/Carte_frm.h"
#include "commission/ui/newJutaku_frm.h"
#include "estimate/ui/newMitumori_frm.h"
#include "payments/ui/Dny_frm.h"
#include "payments/ui/JikenDny_frm.h"
#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString Group = u"windows"_s;

// Lets the moves a window queues to the event loop run, as they do before
// the user's next key.
void settle() {
    for (int round = 0; round < 6; ++round)
        QCoreApplication::processEvents();
}

// The window as the shell shows it: the loaded window of its class, shown
// and active. It is unloaded when the pointer goes.
template <class Window>
std::unique_ptr<Window> openWindow(BenchRun& run, const QString& className) {
    auto window = std::make_unique<Window>(run.app());
    run.app().windows.addShared(window.get(), className, ui::WindowKind::Work);
    window->show();
    QApplication::setActiveWindow(window.get());
    settle();
    return window;
}

// A window that told or asked the user something while a figure was
// measured measured something else (an error, a question): the figure is
// refused with what it said.
class NothingSaid {
public:
    explicit NothingSaid(const ui::ScriptedUiServices& services)
        : m_services(services), m_before(services.calls().size()) {}

    void check(const QString& what) const {
        using Kind = ui::ScriptedUiServices::CallKind;
        const auto& calls = m_services.calls();
        for (std::size_t i = m_before; i < calls.size(); ++i) {
            const Kind kind = calls[i].kind;
            if (kind == Kind::ShowAlert || kind == Kind::AskYesNo || kind == Kind::MessageBox)
                throw std::runtime_error(
                    (what + u": the window said "_s + calls[i].texts.value(0)).toStdString());
        }
    }

private:
    const ui::ScriptedUiServices& m_services;
    std::size_t m_before;
};

// Holds Qt's painting of the window while it lives.
class PaintingHeld {
public:
    explicit PaintingHeld(QWidget& window) : m_window(window) { m_window.setUpdatesEnabled(false); }
    ~PaintingHeld() { m_window.setUpdatesEnabled(true); }
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    QWidget& m_window;
};

// One step of a window, the events it queued settled, beside the
// statements it issued. The figure leaves Qt's painting out, as the list
// figures do, so it is the program's own work; the note gives the step as
// the user sees it, painted.
template <class F>
void addStep(BenchRun& run, QWidget& window, const QString& what, qint64 rows, F&& step) {
    const NothingSaid said(run.ui());
    const auto settled = [&] {
        step();
        settle();
    };
    Figure figure = [&] {
        const PaintingHeld held(window);
        return run.compare(Group, what, settled);
    }();
    const double painted = median(run.time(settled));
    said.check(what);
    figure.rows = rows;
    figure.note = u"with painting %1 ms"_s.arg(painted, 0, 'f', painted < 10 ? 1 : 0);
    run.add(std::move(figure));
}

void addSkipped(BenchRun& run, const QString& what, const QString& why) {
    Figure figure{Group, what};
    figure.note = why;
    run.add(std::move(figure));
}

// → then ←, one click a call, so every step starts near the row picked.
class BackAndForth {
public:
    BackAndForth(QPushButton& forward, QPushButton& back) : m_forward(forward), m_back(back) {}

    void operator()() {
        (m_next ? m_forward : m_back).click();
        m_next = !m_next;
    }

private:
    QPushButton& m_forward;
    QPushButton& m_back;
    bool m_next = true;
};

int dataRows(const ui::Grid& grid) {
    return grid.rows() - grid.fixedRows();
}

qint64 clientRows(const db::Database& db, const QString& table, std::int32_t torCode) {
    return db.scalar(u"SELECT COUNT(*) FROM %1 WHERE TorCode = ?"_s.arg(table), {torCode}).toLong();
}

void chartFigures(BenchRun& run) {
    const db::Database& db = run.session().db();
    const std::int32_t client = busiestClient(db, u"Uketuke"_s);
    const std::int32_t intake = middleNumber(db, u"Uketuke"_s, client);
    const QString opening = u"Carte_frm: history, one intake and the next number"_s;
    const QString stepping = u"Carte_frm: ← / → to the next intake"_s;
    if (intake == 0) {
        addSkipped(run, opening, u"no intake in the office"_s);
        addSkipped(run, stepping, u"no intake in the office"_s);
        return;
    }
    auto chart = openWindow<Carte_frm>(run, u"Carte_frm"_s);
    chart->init();
    addStep(run, *chart, opening, clientRows(db, u"Uketuke"_s, client),
            [&] { chart->Exec(client, intake); });
    addStep(run, *chart, stepping, 1,
            BackAndForth(*chart->screen().cmdRight, *chart->screen().cmdLeft));
}

// The line window of one kind opening its busiest line, then stepping
// from the middle number of the client with the most lines, so each step
// stays with that client.
template <class Window, class Open>
void lineWindowFigures(BenchRun& run, commission::LineKind kind, const QString& className,
                       Open open) {
    const db::Database& db = run.session().db();
    const std::optional<PickedLine> line = busiestLine(db, kind);
    const QString lineTable = commission::traitsOf(kind).lineTable;
    const std::int32_t client = busiestClient(db, lineTable);
    const PickedLine middle{.dno = middleNumber(db, lineTable, client), .torCode = client};
    const QString opening = className + u": the line with the most advance and expense rows"_s;
    const QString stepping = className + u": ← / → to the client's next number"_s;
    if (!line) {
        addSkipped(run, opening, u"no line in the office"_s);
        addSkipped(run, stepping, u"no line in the office"_s);
        return;
    }
    auto window = openWindow<Window>(run, className);
    window->init(1);
    addStep(run, *window, opening, line->rows, [&] { open(*window, *line); });
    open(*window, middle);
    settle();
    addStep(run, *window, stepping, 1,
            BackAndForth(*window->screen().cmdRight, *window->screen().cmdLeft));
}

void slipFigures(BenchRun& run) {
    const db::Database& db = run.session().db();
    const std::int32_t client = busiestClient(db, u"Dny"_s);
    const std::int32_t slip = middleNumber(db, u"Dny"_s, client);
    const QString stepping = u"Dny_frm: ← / → with both lists of the busiest client"_s;
    if (slip == 0) {
        addSkipped(run, stepping, u"no slip in the office"_s);
        return;
    }
    auto window = openWindow<Dny_frm>(run, u"Dny_frm"_s);
    window->init();
    window->Exec(slip);
    settle();
    const payments::DnyScreen& s = window->screen();
    addStep(run, *window, stepping, dataRows(*s.List) + dataRows(*s.NList),
            BackAndForth(*s.cmdRight, *s.cmdLeft));
}

void casePaymentFigures(BenchRun& run) {
    const std::int32_t client = clientWithMostBilledLines(run.session().db());
    const QString display = u"JikenDny_frm: every billed line of the busiest client"_s;
    if (client == 0) {
        addSkipped(run, display, u"no billed line in the office"_s);
        return;
    }
    auto window = openWindow<JikenDny_frm>(run, u"JikenDny_frm"_s);
    window->init();
    const payments::JikenDnyScreen& s = window->screen();
    s.eBox[payments::PaymentClientBox]->setText(QString::number(client));
    s.Check1->setChecked(false);
    s.showButton->click();
    settle();
    addStep(run, *window, display, dataRows(*s.List), [&] { s.showButton->click(); });
}

} // namespace

void windowFigures(BenchRun& run) {
    chartFigures(run);
    lineWindowFigures<newJutaku_frm>(run, commission::LineKind::Commission, u"newJutaku_frm"_s,
                                     [](newJutaku_frm& window, const PickedLine& line) {
                                         window.EtcExec(line.torCode, line.dno);
                                     });
    lineWindowFigures<newMitumori_frm>(run, commission::LineKind::Estimate, u"newMitumori_frm"_s,
                                       [](newMitumori_frm& window, const PickedLine& line) {
                                           window.MExec(line.torCode, line.udno, line.dno);
                                       });
    slipFigures(run);
    casePaymentFigures(run);
}

} // namespace kadrelo::bench
