// kadrelo-initdb DIR: makes a new data folder. The initial login password
// comes from standard input (see PasswordInput.h).
// kadrelo-initdb --update-templates DIR: puts the shipped templates into an
// existing data folder (see TemplateUpdate.h); no password is read.
#include "PasswordInput.h"
#include "TemplateUpdate.h"

#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The password is settled before the folder is touched, so differing typings leave the disk
// unchanged. Prompts go to stderr, which keeps them out of redirected standard output.
int makeDataFolder(const QString& folder) {
    const std::optional<QString> password = kadrelo::initdb::readInitialPassword(stdin, stderr);
    if (!password) {
        std::fputs("kadrelo-initdb: the two passwords differ; nothing was made\n", stderr);
        return 1;
    }
    try {
        kadrelo::createDataFolder(folder, *password);
    } catch (const kadrelo::db::DbError& error) {
        std::fprintf(stderr, "kadrelo-initdb: %s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}

// Shares its name with the library function, hence the full qualification in the call below. This
// one turns the result into printed lines and an exit status.
int updateTemplates(const QString& folder) {
    try {
        // The time is taken once, so all dated copies of one run carry the same stamp.
        const kadrelo::initdb::TemplateUpdate update =
            kadrelo::initdb::updateTemplates(folder, QDateTime::currentDateTime());
        // Nothing is listed until the whole update has succeeded. If the third file fails, the
        // first two stay handled on disk, but only the error is printed.
        for (const QString& file : update.placed)
            std::printf("placed %s\n", qPrintable(file));
        for (const QString& file : update.keptCopies)
            std::printf("kept the former file as %s\n", qPrintable(file));
        for (const QString& file : update.unchanged)
            std::printf("already current %s\n", qPrintable(file));
    } catch (const std::runtime_error& error) {
        // The text was made with toStdString, so these are UTF-8 bytes written out unchanged.
        std::fprintf(stderr, "kadrelo-initdb: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must be constructed before the parser processes its arguments.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Makes a new Kadrelo data folder. The initial login password is typed at the prompt, "
        u"or given as the first line of standard input; empty gives \"1\"."_s);
    parser.addHelpOption();
    const QCommandLineOption templates(
        u"update-templates"_s,
        u"Put the shipped templates into the Prt folder of an existing data folder; a file "
        u"that differs is kept beside it as a dated copy."_s);
    parser.addOption(templates);
    parser.addPositionalArgument(u"folder"_s, u"the data folder to make or update"_s);
    // Ends the program itself for --help and for unknown options, so the code below sees only
    // options that were declared above.
    parser.process(app);
    // Exactly one folder is accepted; none or two show the help and exit with status 2. showHelp
    // doesn't return, which is why front() below has an element to give.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString folder = parser.positionalArguments().front();
    // The option alone picks the mode. Without it the folder is treated as new and a password is
    // read; with it standard input is left untouched.
    return parser.isSet(templates) ? updateTemplates(folder) : makeDataFolder(folder);
}
