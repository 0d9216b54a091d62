// kadrelo-initdb DIR [--password PASSWORD]: makes a new data folder.
#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes a new Kadrelo data folder."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"folder"_s, u"the data folder to make"_s);
    QCommandLineOption password(u"password"_s, u"the initial login password (default 1)"_s,
                                u"password"_s, QString::fromUtf16(kadrelo::DefaultLoginPassword));
    parser.addOption(password);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    try {
        kadrelo::createDataFolder(parser.positionalArguments().front(), parser.value(password));
    } catch (const kadrelo::db::DbError& error) {
        std::fprintf(stderr, "kadrelo-initdb: %s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
