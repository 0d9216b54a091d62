// The command line of kadrelo-genoffice: DIR [--clients N] [--years Y]
// [--seed S].
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>

namespace kadrelo::genoffice {

struct GenOptions {
    QString folder;
    int clients = 30'000;
    int years = 20;
    std::uint64_t seed = 1;
};

// What the user asked for, or the text saying what is wrong with it.
// `arguments` starts with the program name, as QCoreApplication gives it.
std::variant<GenOptions, QString> parseArguments(const QStringList& arguments);

QString usage();

} // namespace kadrelo::genoffice
