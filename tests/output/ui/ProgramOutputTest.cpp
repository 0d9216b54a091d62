// The program's output context on the real spreadsheet program: nothing
// starts before the first document; two invoices, each from its own command
// as separate windows would make them, are served by one office process;
// and the office ends with the context, as it does when the program closes.
#include "output/ui/ProgramOutput.h"
#include "output/core/EX.h"
#include "platform/print/FakePrinters.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/ui/ScriptedUiServices.h"
#include "support/TempDataFolder.h"
#include "support/WidgetTestApp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include <signal.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// One print command: its own report over the shared context.
void printInvoice(const Session& session, OutputContext& output, const QString& folder,
                  const QString& client) {
    output::EX report(session, output.engine, output.documents, folder);
    report.ExOpenTemplate(u"請求書"_s);
    report.ExSetCell(u"A3"_s, client);
    EXPECT_TRUE(report.ExFinish().printed);
    report.ExQuit();
}

TEST(ProgramOutputTest, LibreOfficeServesEveryDocumentOfTheRunAndEndsWithIt) {
    kadrelo::testing::widgetTestApp();
    fixtures::TempDataFolder data;
    Session session;
    session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
    session.gPreview = false;
    ui::ScriptedUiServices services;

    auto printers = std::make_unique<print::FakePrinters>();
    printers->addPrinter(u"事務所"_s);
    printers->makeDefault(u"事務所"_s);
    const print::FakePrinters& jobs = *printers;
    auto engine = std::make_unique<sheet::LibreOfficeEngine>();
    const sheet::LibreOfficeEngine& office = *engine;
    std::set<pid_t> offices;
    {
        output::ProgramOutput programOutput(std::move(engine), std::move(printers), services);
        OutputContext& output = programOutput.context();
        EXPECT_EQ(office.processId(), 0);

        printInvoice(session, output, data.path(), u"山田 太郎 様"_s);
        offices.insert(office.processId());
        printInvoice(session, output, data.path(), u"佐藤商事 御中"_s);
        offices.insert(office.processId());

        EXPECT_EQ(jobs.jobs().size(), 2u);
    }
    ASSERT_EQ(offices.size(), 1u);
    const pid_t served = *offices.begin();
    EXPECT_GT(served, 0);
    errno = 0;
    EXPECT_EQ(::kill(served, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
