#include "platform/sheet/OfficeSession.h"

#include "platform/sheet/OfficePipe.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/UnoValues.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <unistd.h>

#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace kadrelo::sheet {

namespace {

// The office asks to be started again after it has set up a new profile.
constexpr int RestartExitCode = 81;
constexpr int MaxLaunches = 3;
constexpr auto ConnectPause = 50ms;
constexpr auto StopWait = 5s;
constexpr auto EarlyWatchPause = 200ms;

QString seconds(std::chrono::milliseconds time) {
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

} // namespace

OfficeSession::OfficeSession(OfficeOptions options)
    : m_options(std::move(options)), m_watchdog([this] {
          if (m_process)
              m_process->kill();
      }) {}

OfficeSession::~OfficeSession() {
    stop();
    if (m_local.is()) {
        try {
            Reference<css::lang::XComponent>(m_local, UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
            // Nothing is left to clean up after a failed disposal.
        }
    }
}

Reference<css::frame::XDesktop2> OfficeSession::desktop() {
    bootstrapLocal();
    if (!m_desktop.is() || !answers())
        start();
    return m_desktop;
}

void OfficeSession::call(const QString& step, const std::function<void()>& work) {
    if (!m_desktop.is())
        throw SheetError(step + u": LibreOffice は終了しています。"_s);
    callWithin(m_options.callTimeout, step, work);
}

void OfficeSession::callWithin(std::chrono::milliseconds limit, const QString& step,
                               const std::function<void()>& work) {
    // A failed call ends nothing here: the next document checks the office
    // first and starts a new one when this one has gone.
    m_watchdog.arm(limit);
    std::optional<QString> failure;
    try {
        work();
    } catch (const css::lang::DisposedException&) {
        failure = u"LibreOffice との接続が切れたか、文書が閉じられました。"_s;
    } catch (const css::uno::Exception& error) {
        failure = error.Message.isEmpty() ? u"LibreOffice がエラーを返しました。"_s
                                          : fromUno(error.Message);
    }
    if (m_watchdog.disarm())
        throw SheetError(step + u": LibreOffice が "_s + seconds(limit) +
                         u" 秒以内に応答しないため終了させました。"_s);
    if (failure)
        throw SheetError(step + u": "_s + *failure);
}

void OfficeSession::bootstrapLocal() {
    if (m_local.is())
        return;
    try {
        // The office's own start-up files name its type and service
        // libraries; the local side of the connection reads the same. The
        // setting is process-wide, as the UNO runtime is.
        rtl::Bootstrap::set(
            toUno(u"URE_BOOTSTRAP"_s),
            toUno(u"vnd.sun.star.pathname:"_s + m_options.programFolder + u"/fundamentalrc"_s));
        m_local = cppu::defaultBootstrap_InitialComponentContext(
            fileUrl(m_options.programFolder + u"/unorc"_s));
    } catch (const css::uno::Exception& error) {
        throw SheetError(u"LibreOffice の UNO 部品を読み込めません: "_s + fromUno(error.Message));
    }
}

bool OfficeSession::answers() {
    if (m_process && !m_process->exitCode()) {
        try {
            callWithin(m_options.callTimeout, u"LibreOffice の確認"_s,
                       [&] { m_remote->getServiceManager(); });
            return true;
        } catch (const SheetError&) {
            // Replaced below.
        }
    }
    discard();
    return false;
}

void OfficeSession::launchEarly(const QString& warmUpBook) {
    if (m_process)
        return;
    try {
        prepareLaunch();
        launchProcess();
        if (QFileInfo(warmUpBook).isFile()) {
            bootstrapLocal();
            m_warmUp = std::make_unique<OfficeWarmUp>(m_local, m_pipeName, warmUpBook,
                                                      temporaryFolder(), m_options.startTimeout);
        }
    } catch (const SheetError&) {
        discard();
        return;
    }
    // A fresh profile makes the office end and ask to be started again; it
    // is, at once, while the user works. The watch ends with the start
    // time: an office still running then has started.
    m_earlyWatch = std::make_unique<QTimer>();
    m_earlyWatch->setInterval(EarlyWatchPause);
    const auto watchEnds = std::chrono::steady_clock::now() + m_options.startTimeout;
    QObject::connect(
        m_earlyWatch.get(), &QTimer::timeout, [this, watchEnds, restarts = 1]() mutable {
            const std::optional<int> code = m_process ? m_process->exitCode() : std::nullopt;
            if (!code) {
                if (std::chrono::steady_clock::now() >= watchEnds)
                    m_earlyWatch->stop();
                return;
            }
            if (*code == RestartExitCode && restarts < MaxLaunches) {
                try {
                    ++restarts;
                    launchProcess();
                    return;
                } catch (const SheetError&) {
                    // Left to the first document, which starts afresh.
                }
            }
            m_earlyWatch->stop();
        });
    m_earlyWatch->start();
}

void OfficeSession::prepareLaunch() {
    discard();
    m_workFolder = std::make_unique<QTemporaryDir>();
    if (!m_workFolder->isValid())
        throw SheetError(u"LibreOffice の作業フォルダを作れません。"_s);
    m_pipeName = u"kadrelo-%1-%2-%3"_s.arg(getpid())
                     .arg(++m_launches)
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

void OfficeSession::start() {
    m_earlyWatch.reset();
    // An office launched early and not connected yet is waited for in its
    // own folder (started again there when it asked to be), not launched
    // afresh.
    const std::optional<int> earlyCode = m_process ? m_process->exitCode() : std::nullopt;
    const bool launched = m_process && !m_desktop.is() && m_workFolder &&
                          (!earlyCode || *earlyCode == RestartExitCode);
    if (!launched)
        prepareLaunch();
    const auto deadline = std::chrono::steady_clock::now() + m_options.startTimeout;
    auto timedOut = [&] {
        discard();
        return SheetError(u"LibreOffice が "_s + seconds(m_options.startTimeout) +
                          u" 秒以内に起動しませんでした。"_s);
    };
    for (int launch = 1;; ++launch) {
        if (launch > 1 || !launched)
            launchProcess();
        for (;;) {
            if (const auto code = m_process->exitCode()) {
                if (std::chrono::steady_clock::now() >= deadline)
                    throw timedOut();
                if (*code == RestartExitCode && launch < MaxLaunches)
                    break;
                discard();
                throw SheetError(u"LibreOffice が起動できませんでした（終了コード "_s +
                                 QString::number(*code) + u"）。"_s);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left <= 0ms)
                throw timedOut();
            if (connect(left))
                return;
            std::this_thread::sleep_for(ConnectPause);
        }
    }
}

QString OfficeSession::temporaryFolder() const {
    return m_workFolder->filePath(u"tmp"_s);
}

void OfficeSession::launchProcess() {
    const QString profileUrl = fromUno(fileUrl(m_workFolder->filePath(u"profile"_s)));
    QDir().mkpath(temporaryFolder());
    m_process = std::make_unique<OfficeProcess>(
        m_options.programFolder + u"/soffice.bin"_s,
        QStringList{u"--headless"_s, u"--invisible"_s, u"--nologo"_s, u"--norestore"_s,
                    u"--nodefault"_s, u"--nolockcheck"_s, u"--nofirststartwizard"_s,
                    u"-env:UserInstallation="_s + profileUrl, acceptArgument(m_pipeName)},
        temporaryFolder());
}

bool OfficeSession::connect(std::chrono::milliseconds limit) {
    m_watchdog.arm(limit);
    try {
        OfficeConnection office = connectOffice(m_local, m_pipeName);
        m_remote = std::move(office.remote);
        m_desktop = std::move(office.desktop);
    } catch (const css::uno::Exception&) {
        // Not listening yet, or ending to be started again: start() looks.
        m_desktop.clear();
        m_remote.clear();
    }
    if (m_watchdog.disarm()) {
        m_desktop.clear();
        m_remote.clear();
    }
    return m_desktop.is();
}

void OfficeSession::stop() {
    if (m_desktop.is() && m_process && !m_process->exitCode()) {
        m_watchdog.arm(StopWait);
        try {
            m_desktop->terminate();
        } catch (const css::uno::Exception&) {
            // Ended below in any case.
        }
        m_watchdog.disarm();
        m_process->waitForExit(StopWait);
    }
    discard();
}

void OfficeSession::discard() {
    m_earlyWatch.reset();
    m_desktop.clear();
    m_remote.clear();
    m_process.reset();
    // With the office ended, a warm-up's call under way fails at once.
    m_warmUp.reset();
    m_workFolder.reset();
}

} // namespace kadrelo::sheet
