// reliability-child --db FILE --path NAME --from ROUND --rounds N [--prepare]
//                   [--wait]
//
// Opens FILE (a data folder's "Zurizu.MDB") as the program opens its
// database at start-up, logs a session in on it and runs one save path's
// rounds, printing "ROUND<TAB>receipt" after each commit. With --wait it
// prints "READY" once logged in and waits for a line on its input before
// the rounds, so a test can act on the file in between. A save the engine refuses as locked prints
// "ROUND<TAB>LOCKED<TAB>number message" and the rounds go on; any other
// error ends the program with status 2.
#include "ProgramSession.h"
#include "SavePath.h"

#include "genoffice/GenerateOffice.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ChildOptions {
    QString database;
    QString path;
    int from = 1;
    int rounds = 1;
    bool prepare = false;
    bool wait = false;
};

std::optional<ChildOptions> parse(const QStringList& arguments) {
    ChildOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == u"--prepare"_s || name == u"--wait"_s) {
            (name == u"--prepare"_s ? options.prepare : options.wait) = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString value = arguments[++i];
        if (name == u"--db"_s)
            options.database = value;
        else if (name == u"--path"_s)
            options.path = value;
        else if (name == u"--from"_s)
            options.from = value.toInt();
        else if (name == u"--rounds"_s)
            options.rounds = value.toInt();
        else
            return std::nullopt;
    }
    if (options.database.isEmpty() || options.path.isEmpty())
        return std::nullopt;
    return options;
}

void say(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void run(const ChildOptions& options) {
    using namespace kadrelo;
    const reliability::SavePath path = reliability::savePathNamed(options.path);
    Session session;
    session.setClock([] { return QDateTime(genoffice::LastOfficeDay, QTime(10, 0)); });
    reliability::logInAsProgram(session, QFileInfo(options.database).absolutePath());
    if (options.prepare && path.prepare)
        path.prepare(session);
    if (options.wait) {
        say(u"READY"_s);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return;
    }
    for (int round = options.from; round < options.from + options.rounds; ++round) {
        try {
            say(u"%1\t%2"_s.arg(round).arg(path.saveRound(session, round)));
        } catch (const db::DbError& error) {
            if (!error.isLocked())
                throw;
            say(u"%1\tLOCKED\t%2 %3"_s.arg(round)
                    .arg(error.numberValue())
                    .arg(error.description()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::optional<ChildOptions> options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fputs("usage: reliability-child --db FILE --path NAME --from ROUND --rounds N "
                   "[--prepare] [--wait]\n",
                   stderr);
        return 1;
    }
    try {
        run(*options);
    } catch (const kadrelo::db::DbError& error) {
        std::fprintf(stderr, "%d %s\n", error.numberValue(), qPrintable(error.description()));
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
