/*
 * Turns the argument list into a GenOptions or a message for the user. Parsing stops at the first
 * problem, so one message comes back at a time, and options that are not given keep the defaults
 * of GenOptions.
 */
#include "genoffice/GenOptions.h"

#include <QCommandLineParser>

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// usage() spells out both limits and the defaults as plain text, so a change here must be repeated
// there.
constexpr int MaxClients = 1'000'000;
constexpr int MaxYears = 60;

// Both bounds are allowed. Text that is no whole number, or is too large for an int, gives nullopt
// just like a value out of range.
std::optional<int> wholeNumberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

QString usage() {
    return u"使い方: kadrelo-genoffice DIR [--clients N] [--years Y] [--seed S]\n"
           u"  DIR        作るデータフォルダ (既にデータベースがあれば何もしません)\n"
           u"  --clients  得意先の数 (1〜1000000、既定 30000)\n"
           u"  --years    業務の年数 (1〜60、既定 20)\n"
           u"  --seed     乱数の種 (既定 1)。同じ種からは同じ事務所ができます\n"_s;
}

std::variant<GenOptions, QString> parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption clients(u"clients"_s, QString(), u"N"_s);
    const QCommandLineOption years(u"years"_s, QString(), u"Y"_s);
    const QCommandLineOption seed(u"seed"_s, QString(), u"S"_s);
    parser.addOptions({clients, years, seed});
    if (!parser.parse(arguments))
        return parser.errorText();
    if (parser.positionalArguments().size() != 1)
        return u"データフォルダを一つ指定して下さい。"_s;

    GenOptions options;
    options.folder = parser.positionalArguments().front();
    if (parser.isSet(clients)) {
        const auto n = wholeNumberIn(parser.value(clients), 1, MaxClients);
        if (!n)
            return u"--clients は 1 から %1 までの数で指定して下さい。"_s.arg(MaxClients);
        options.clients = *n;
    }
    if (parser.isSet(years)) {
        const auto n = wholeNumberIn(parser.value(years), 1, MaxYears);
        if (!n)
            return u"--years は 1 から %1 までの数で指定して下さい。"_s.arg(MaxYears);
        options.years = *n;
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        // Zero is a valid seed. A failed conversion has already overwritten the seed, but the
        // options are then dropped for the message.
        options.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return u"--seed は 0 以上の整数で指定して下さい。"_s;
    }
    return options;
}

} // namespace kadrelo::genoffice
