// kadrelo-initdb DIR: makes a new data folder. The initial login password
// comes from standard input (see PasswordInput.h).
#include "PasswordInput.h"

#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Makes a new Kadrelo data folder. The initial login password is typed at the prompt, "
        u"or given as the first line of standard input; empty gives \"1\"."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"folder"_s, u"the data folder to make"_s);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const std::optional<QString> password = kadrelo::initdb::readInitialPassword(stdin, stderr);
    if (!password) {
        std::fputs("kadrelo-initdb: the two passwords differ; nothing was made\n", stderr);
        return 1;
    }
    try {
        kadrelo::createDataFolder(parser.positionalArguments().front(), *password);
    } catch (const kadrelo::db::DbError& error) {
        std::fprintf(stderr, "kadrelo-initdb: %s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
