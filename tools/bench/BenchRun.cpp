#include "bench/BenchRun.h"

#include "genoffice/GenerateOffice.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SettingsLoader.h"

#include <QElapsedTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

// A window asked to open another opens nothing: each figure measures one
// window alone.
class NoOpener : public WindowOpener {
public:
    QWidget* open(const QString&, const TaskEntry&) override { return nullptr; }
};

const QSize ScreenSize(1280, 1024);

} // namespace

BenchRun::BenchRun(QString officeFolder, bool quick)
    : m_officeFolder(std::move(officeFolder)), m_quick(quick), m_screen(ScreenSize),
      m_opener(std::make_unique<NoOpener>()) {
    // The start-up's own steps on the copy, timed once: the pages checked,
    // the schema brought up to date, the settings loaded.
    QElapsedTimer opening;
    opening.start();
    m_session.gDB = OpenDB(m_officeFolder).db;
    // "Today" is the generated office's last day, so "this month" has cases.
    m_session.setClock([] { return QDateTime(genoffice::LastOfficeDay, QTime(10, 0)); });
    LoadSettings(m_session, ScreenSize);
    Figure opened(u"start-up"_s, u"office opened: pages checked, schema, settings"_s);
    opened.oursMs = {static_cast<double>(opening.nsecsElapsed()) / 1e6};
    opened.note = u"one run, the first opening of the copy"_s;
    m_figures.push_back(std::move(opened));
    m_app =
        std::make_unique<AppContext>(AppContext{m_session, m_ui, m_windows, m_keyboard, m_screen,
                                                m_officeFolder, m_output.context, m_opener.get()});
}

BenchRun::~BenchRun() {
    for (QWidget* window : m_windows.loadedWindows())
        delete window;
}

void BenchRun::keepPlans(const Figure& figure, const RecordedQueries& queries) {
    if (m_plans)
        *m_plans +=
            u"## "_s + figure.group + u": "_s + figure.what + u'\n' + queryPlans(queries) + u'\n';
}

} // namespace kadrelo::bench
