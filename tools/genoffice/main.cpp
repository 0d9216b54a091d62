// kadrelo-genoffice DIR [--clients N] [--years Y] [--seed S]: makes a
// generated office for trying out and measuring the program.
#include "genoffice/GenerateOffice.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

using namespace kadrelo::genoffice;

namespace {

// Each count is cast to long long because printf takes %lld on trust, whatever integer type the
// field has.
void printSummary(const OfficeSummary& s, qint64 milliseconds) {
    std::printf("clients %lld, intakes %lld, estimates %lld, commissions %lld, "
                "advance rows %lld, expense rows %lld, payment slips %lld, balances %lld, "
                "notes %lld\n",
                static_cast<long long>(s.clients), static_cast<long long>(s.intakes),
                static_cast<long long>(s.estimates), static_cast<long long>(s.commissions),
                static_cast<long long>(s.advanceRows), static_cast<long long>(s.expenseRows),
                static_cast<long long>(s.slips), static_cast<long long>(s.balances),
                static_cast<long long>(s.notes));
    std::printf("commissions refused because a renewal had taken the number: %d\n",
                s.refusedCommissions);
    // Dividing by 1000.0 keeps the fraction: 1234 ms prints as 1.2 s.
    std::printf("made in %.1f s\n", static_cast<double>(milliseconds) / 1000.0);
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object has to exist before arguments() is asked for the command line.
    QCoreApplication app(argc, argv);
    const auto parsed = parseArguments(QCoreApplication::arguments());
    // The parse result holds either an error text or the options. The error case leaves here with
    // status 2, so std::get below can take the options; failures while generating return 1
    // instead.
    if (const QString* error = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "kadrelo-genoffice: %s\n%s", qPrintable(*error), qPrintable(usage()));
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        // The clock covers generation but not printing, since elapsed() is evaluated before
        // printSummary starts its work.
        const OfficeSummary summary = generateOffice(std::get<GenOptions>(parsed));
        printSummary(summary, timer.elapsed());
    } catch (const kadrelo::db::DbError& error) {
        // This handler stands ahead of the general one so that a database failure is reported
        // through description() and not what().
        std::fprintf(stderr, "kadrelo-genoffice: %s\n", qPrintable(error.description()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kadrelo-genoffice: %s\n", error.what());
        return 1;
    }
    return 0;
}
