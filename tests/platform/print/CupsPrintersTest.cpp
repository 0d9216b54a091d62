// The CUPS printers with stand-ins for lp and lpoptions, so the machine's
// printer settings are never touched: each stand-in writes down the
// arguments it was given, one per line, and answers as the real program
// would. Names with blanks and shell signs arrive as single arguments,
// and every failure comes back as a failure with the program's own words.
#include "platform/print/CupsPrinters.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kadrelo::print;

namespace {

class CupsPrintersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // A stand-in that records its arguments and then runs body.
    void standIn(const QString& program, const QString& body) {
        QFile script(folder.filePath(program));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write((u"#!/bin/sh\nprintf '%s\\n' \"$@\" > \""_s + folder.filePath(program) +
                      u".args\"\n"_s + body + u"\n"_s)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    QStringList argumentsOf(const QString& program) const {
        QFile file(folder.filePath(program + u".args"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QString pdf() {
        const QString path = folder.filePath(u"請求書.pdf"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4\n");
        return path;
    }

    CupsPrinters printers() const { return CupsPrinters(CupsCommands(folder.path(), 2s)); }

    QTemporaryDir folder;
};

TEST_F(CupsPrintersTest, JobsAndSettingsGoToTheProgramsAsSingleArguments) {
    standIn(u"lp"_s, u"echo 'request id is office-12 (1 file(s))'"_s);
    standIn(u"lpoptions"_s, QString());
    const QString printer = u"事務所 2F; rm -rf $HOME"_s;
    CupsPrinters cups = printers();

    EXPECT_TRUE(cups.printPdf(printer, pdf()).succeeded);
    EXPECT_EQ(argumentsOf(u"lp"_s), (QStringList{u"-d"_s, printer, u"--"_s, pdf()}));
    EXPECT_TRUE(cups.printPdfUnscaled(printer, pdf()).succeeded);
    EXPECT_EQ(argumentsOf(u"lp"_s),
              (QStringList{u"-d"_s, printer, u"-o"_s, u"print-scaling=none"_s, u"--"_s, pdf()}));

    EXPECT_TRUE(cups.setDefaultPrinter(printer).succeeded);
    EXPECT_EQ(argumentsOf(u"lpoptions"_s), (QStringList{u"-d"_s, printer}));

    EXPECT_TRUE(cups.setPageDefaults(printer, QPageSize(QPageSize::JisB5), QPageLayout::Landscape)
                    .succeeded);
    EXPECT_EQ(argumentsOf(u"lpoptions"_s), (QStringList{u"-p"_s, printer, u"-o"_s, u"media=B5"_s,
                                                        u"-o"_s, u"orientation-requested=4"_s}));
    EXPECT_TRUE(cups.setPageDefaults(printer, QPageSize(), QPageLayout::Portrait).succeeded);
    EXPECT_EQ(argumentsOf(u"lpoptions"_s),
              (QStringList{u"-p"_s, printer, u"-o"_s, u"orientation-requested=3"_s}));
}

TEST_F(CupsPrintersTest, SetUpComesFromTheListedOptionsWithoutCredentials) {
    standIn(u"lpoptions"_s,
            u"echo \"copies=1 device-uri=smb://taro:secret@fileserver/kyocera "
            "media=iso_a5_148x210mm orientation-requested=4 printer-info='Office Printer'\""_s);
    const PrinterSetup setup = printers().setup(u"kyocera"_s);
    EXPECT_EQ(argumentsOf(u"lpoptions"_s), (QStringList{u"-p"_s, u"kyocera"_s}));
    EXPECT_EQ(setup.port, u"smb://fileserver/kyocera"_s);
    EXPECT_EQ(setup.pageSize.windowsId(), 11);
    EXPECT_EQ(setup.orientation, QPageLayout::Landscape);
}

TEST_F(CupsPrintersTest, FailuresAreReportedInTheProgramsWords) {
    standIn(u"lp"_s, u"echo 'lp: The printer or class does not exist.' >&2; exit 1"_s);
    standIn(u"lpoptions"_s, u"exit 2"_s);
    CupsPrinters cups = printers();

    const PrinterResult job = cups.printPdf(u"gone"_s, pdf());
    EXPECT_FALSE(job.succeeded);
    EXPECT_TRUE(job.failure.contains(u"The printer or class does not exist."_s))
        << job.failure.toStdString();

    const PrinterResult defaulted = cups.setDefaultPrinter(u"gone"_s);
    EXPECT_FALSE(defaulted.succeeded);
    EXPECT_TRUE(defaulted.failure.contains(u"2"_s)) << defaulted.failure.toStdString();
    EXPECT_TRUE(cups.setup(u"gone"_s).port.isEmpty());

    EXPECT_FALSE(cups.printPdf(u"office"_s, folder.filePath(u"none.pdf"_s)).succeeded);
    EXPECT_FALSE(cups.printPdf(QString(), pdf()).succeeded);
}

TEST_F(CupsPrintersTest, MissingOrHangingProgramsFailInsteadOfWaiting) {
    CupsPrinters missing = printers();
    const PrinterResult notThere = missing.printPdf(u"office"_s, pdf());
    EXPECT_FALSE(notThere.succeeded);
    EXPECT_TRUE(notThere.failure.contains(u"lp"_s)) << notThere.failure.toStdString();

    standIn(u"lpoptions"_s, u"exec sleep 30"_s);
    CupsPrinters hanging(CupsCommands(folder.path(), 300ms));
    const PrinterResult stopped = hanging.setDefaultPrinter(u"office"_s);
    EXPECT_FALSE(stopped.succeeded);
    EXPECT_TRUE(stopped.failure.contains(u"lpoptions"_s)) << stopped.failure.toStdString();
}

} // namespace
