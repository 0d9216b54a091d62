// A generated office made once per test program and size, with its
// database open, for the tests that read it.
#pragma once

#include "genoffice/GenerateOffice.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <memory>

namespace kadrelo::genoffice::testing {

struct GeneratedOffice {
    GenOptions options;
    QDate first; // the office's first day
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<db::Database> db;
};

// A new office in a folder of its own.
GeneratedOffice makeOffice(int clients, int years, std::uint64_t seed);
// The same, made once per test program for each size and seed.
const GeneratedOffice& generatedOffice(int clients, int years, std::uint64_t seed);

// Every stored table's rows as text lines, in a fixed order; the login
// row is left out, as its salted hash differs from folder to folder.
QStringList contentsOf(const db::Database& db);

} // namespace kadrelo::genoffice::testing
