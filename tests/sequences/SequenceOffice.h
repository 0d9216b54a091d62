// The office a sequence runs on: a copy of a small generated office (40
// clients, two years), logged in as the program logs in, with the user's
// answers drawn by RandomAnswers, test output in place of printers and
// files, and an opener that records the windows asked for.
#pragma once

#include "RandomAnswers.h"

#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/Session.h"
#include "startup/ui/AppContext.h"
#include "support/AppFixture.h"
#include "support/OutputFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace kadrelo::sequences {

class SequenceOffice {
public:
    explicit SequenceOffice(std::uint64_t seed);
    ~SequenceOffice();

    AppContext& app() { return m_app; }
    Session& session() { return m_session; }
    RandomAnswers& answers() { return m_answers; }
    ui::WindowRegistry& windows() { return m_windows; }
    fixtures::TestOutput& output() { return m_output; }

private:
    QTemporaryDir m_root;
    Session m_session;
    RandomAnswers m_answers;
    ui::WindowRegistry m_windows;
    os::FixedKeyboardState m_keyboard;
    os::FixedScreenMetrics m_screen{QSize(1280, 1024)};
    fixtures::TestOutput m_output;
    fixtures::RecordingOpener m_opener;
    AppContext m_app;
};

} // namespace kadrelo::sequences
