// The sheet engine of the program: LibreOffice Calc, driven headless through
// its UNO interface. One office process serves every document of the run; it
// is started on the first open, restarted when it has died or hung, and
// ended with the engine. Starting and every call are bounded in time, so a
// stuck office costs at most that long and is then replaced.
#pragma once

#include "platform/sheet/SheetEngine.h"

#include <QString>

#include <sys/types.h>

#include <chrono>
#include <memory>

namespace kadrelo::sheet {

class OfficeSession;

class LibreOfficeEngine : public SheetEngine {
public:
    struct Options {
        // The folder of soffice.bin and the office's UNO start-up files.
        QString programFolder;
        std::chrono::milliseconds startTimeout{std::chrono::seconds(60)};
        std::chrono::milliseconds callTimeout{std::chrono::seconds(60)};
    };

    // The office found when the program was built, with the usual limits.
    static Options defaultOptions();

    explicit LibreOfficeEngine(Options options = defaultOptions());
    ~LibreOfficeEngine() override;

    std::unique_ptr<Sheet> openTemplate(const QString& path) override;
    void startEarly(const QString& warmUpBook = {}) override;

    // The office process now serving the engine, 0 before the first open.
    pid_t processId() const;

private:
    std::unique_ptr<OfficeSession> m_session;
};

} // namespace kadrelo::sheet
