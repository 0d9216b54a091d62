// One office measured in one run: the program's session and application
// context on the office (windows on Qt's offscreen platform, scripted UI
// services that never wait for a user), the bare queries under each
// figure, warm timing, and the figures collected.
#pragma once

#include "bench/BenchOutput.h"
#include "bench/QueryTrace.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace kadrelo::bench {

// One line of the table. `oursMs` holds the program's runs, `bareMs` those
// of the bare query beside it (empty when there is none); a figure with no
// runs was skipped, and `note` says why. `rows` is what the figure handles
// (rows listed, lines shown); list figures are also given per 1 000 rows.
struct Figure {
    Figure(QString groupName, QString figureName)
        : group(std::move(groupName)), what(std::move(figureName)) {}

    QString group;
    QString what;
    std::vector<double> oursMs;
    std::vector<double> bareMs;
    qint64 rows = 0;
    QString note;
    bool perRow = false; // show the cost per 1 000 rows (list figures)
};

class BenchRun {
public:
    // Needs the QApplication (offscreen) to exist. Throws db::DbError when
    // the office's database cannot be opened.
    BenchRun(QString officeFolder, bool quick);
    ~BenchRun();
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

    const QString& officeFolder() const { return m_officeFolder; }
    bool quick() const { return m_quick; }
    // Timed runs per figure: a few under --quick, enough for a median else.
    int runs() const { return m_quick ? 2 : 7; }

    Session& session() { return m_session; }
    AppContext& app() { return *m_app; }
    ui::ScriptedUiServices& ui() { return m_ui; }
    BenchOutput& output() { return m_output; }

    // Calls f once to warm caches, then `runs` times; the wall time of each
    // timed call in milliseconds.
    template <class F>
    std::vector<double> time(int runs, F&& f) {
        f();
        return timeWarm(runs, f);
    }
    template <class F>
    std::vector<double> time(F&& f) {
        return time(runs(), std::forward<F>(f));
    }

    // The program's call beside the bare queries under it: the call is
    // recorded once (which warms the caches) and its statements replayed
    // once, then the call and the replay are timed in turns, so a change
    // in the machine's load falls on both alike. A call of seconds gets
    // fewer runs. The caller sets the rows and adds the figure.
    template <class F>
    Figure compare(QString group, QString what, F&& program) {
        Figure figure{std::move(group), std::move(what)};
        QElapsedTimer first;
        first.start();
        const RecordedQueries queries = m_trace.record(program);
        const int n = first.elapsed() > SlowCallMs ? std::min(runs(), SlowCallRuns) : runs();
        const auto bare = [&] { replay(queries); };
        bare();
        for (int i = 0; i < n; ++i) {
            figure.oursMs.push_back(timedMs(program));
            figure.bareMs.push_back(timedMs(bare));
        }
        keepPlans(figure, queries);
        return figure;
    }

    // Where the query plans of compared figures go; none: not kept.
    void keepPlansIn(QString* plans) { m_plans = plans; }

    void add(Figure figure) { m_figures.push_back(std::move(figure)); }
    const std::vector<Figure>& figures() const { return m_figures; }

private:
    static constexpr qint64 SlowCallMs = 1000;
    static constexpr int SlowCallRuns = 3;

    void keepPlans(const Figure& figure, const RecordedQueries& queries);

    template <class F>
    static double timedMs(F& f) {
        QElapsedTimer timer;
        timer.start();
        f();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    template <class F>
    std::vector<double> timeWarm(int runs, F& f) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(timedMs(f));
        return ms;
    }

    QString m_officeFolder;
    bool m_quick;
    QueryTrace m_trace; // before the session, so it sees the session's connection
    Session m_session;
    ui::ScriptedUiServices m_ui;
    ui::WindowRegistry m_windows;
    os::FixedKeyboardState m_keyboard;
    os::FixedScreenMetrics m_screen;
    BenchOutput m_output;
    std::unique_ptr<WindowOpener> m_opener;
    std::unique_ptr<AppContext> m_app;
    std::vector<Figure> m_figures;
    QString* m_plans = nullptr;
};

// The figures of each group; each adds its lines to the run.
void listWindowFigures(BenchRun& run);
void listFigures(BenchRun& run);
void dateListFigures(BenchRun& run);
void dateWindowFigures(BenchRun& run);
void paymentListFigures(BenchRun& run);
void paymentWindowFigures(BenchRun& run);
void windowFigures(BenchRun& run);
void postalFigures(BenchRun& run);
void repairFigures(BenchRun& run);
void documentFigures(BenchRun& run);
void listOutputFigures(BenchRun& run);

} // namespace kadrelo::bench
