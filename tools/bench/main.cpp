// kadrelo-bench OFFICE_FOLDER... [--quick] [--readme README.md] [--only GROUP]...
// [--plans FILE]: the speed
// figures of the program on generated offices (made by kadrelo-genoffice;
// give copies, the postal figure rewrites their dictionary). The last
// office is measured in full; those before it show how each figure grows.
// Prints one Markdown table with the machine it ran on and, with --readme,
// puts it between the markers of the README's Performance section. --only
// measures the named groups alone; --plans writes the query plans of the
// figures measured beside their bare queries.
#include "bench/FigureTable.h"
#include "bench/Machine.h"
#include "bench/Measure.h"
#include "bench/ReadmeTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

using namespace Qt::StringLiterals;
using namespace kadrelo::bench;

namespace {

struct Arguments {
    QStringList offices;
    MeasureOptions measure;
    QString readme;
    QString plans;
};

bool parse(const QStringList& arguments, Arguments& parsed) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--quick"_s)
            parsed.measure.quick = true;
        else if (argument == u"--readme"_s && i + 1 < arguments.size())
            parsed.readme = arguments[++i];
        else if (argument == u"--only"_s && i + 1 < arguments.size())
            parsed.measure.groups << arguments[++i];
        else if (argument == u"--plans"_s && i + 1 < arguments.size())
            parsed.plans = arguments[++i];
        else if (argument.startsWith(u"--"_s))
            return false;
        else
            parsed.offices << argument;
    }
    return !parsed.offices.isEmpty();
}

bool writeReadme(const QString& path, const QString& table) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const std::optional<QString> updated = withTable(QString::fromUtf8(file.readAll()), table);
    file.close();
    if (!updated || !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return false;
    return file.write(updated->toUtf8()) >= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // The windows run as in the tests: offscreen, Japan's time, no locale
    // of the machine.
    setenv("TZ", "Asia/Tokyo", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tzset();
    QApplication app(argc, argv);
    // Grid exports leave their workbooks in the temporary folder for the
    // desktop to open; this run's go with its own folder.
    const QTemporaryDir scratch(QDir::temp().filePath(u"kadrelo-bench-XXXXXX"_s));
    if (scratch.isValid())
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));

    Arguments arguments;
    if (!parse(QCoreApplication::arguments(), arguments)) {
        std::fprintf(stderr, "usage: kadrelo-bench OFFICE_FOLDER... [--quick] [--readme README.md]"
                             " [--only GROUP]... [--plans FILE]\n");
        return 2;
    }
    std::vector<OfficeFigures> offices;
    bool failed = false;
    QString plans;
    if (!arguments.plans.isEmpty())
        arguments.measure.plans = &plans;
    try {
        for (const QString& folder : arguments.offices) {
            std::fprintf(stderr, "kadrelo-bench: measuring %s\n", qPrintable(folder));
            plans += u"# "_s + QDir(folder).dirName() + u"\n\n"_s;
            offices.push_back(measureOffice(folder, arguments.measure));
            failed = failed || offices.back().failed;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kadrelo-bench: %s\n", error.what());
        return 1;
    }
    const QString quickNote =
        arguments.measure.quick ? u" A quick run: two runs a figure, nothing through LibreOffice."_s
                                : QString();
    const QString table =
        machineLine(QDate::currentDate()) + quickNote + u"\n\n"_s + figureTable(offices);
    std::fputs(table.toUtf8().constData(), stdout);
    if (!arguments.plans.isEmpty()) {
        QFile file(arguments.plans);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate) ||
            file.write(plans.toUtf8()) < 0) {
            std::fprintf(stderr, "kadrelo-bench: cannot write %s\n", qPrintable(arguments.plans));
            return 1;
        }
    }
    if (!arguments.readme.isEmpty() && !writeReadme(arguments.readme, table)) {
        std::fprintf(stderr, "kadrelo-bench: cannot put the table into %s (markers missing?)\n",
                     qPrintable(arguments.readme));
        return 1;
    }
    return failed ? 1 : 0;
}
