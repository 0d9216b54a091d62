// Words the generated clients, addresses and notes are made of: Japanese
// names with their readings, company words, places with their phone area
// codes and postal-code prefixes, and the note texts an office writes.
#pragma once

#include <QString>

#include <span>

namespace kadrelo::genoffice {

struct Word {
    QString text;
    QString reading; // full-width katakana
};

struct Town {
    QString prefecture;
    QString city;
    QString town;
    QString areaCode;
    QString postalPrefix; // the first three digits of the postal code
};

struct Note {
    QString label;
    QString text;
};

std::span<const Word> surnames();
std::span<const Word> givenNames();
// Place-like first halves of company names ("東洋", "三和").
std::span<const Word> companyStems();
// Trades that end a company name ("建設", "商事").
std::span<const Word> trades();
std::span<const Town> towns();
std::span<const QString> buildings();
std::span<const QString> introducers();
std::span<const Note> clientNotes();
std::span<const QString> intakeNotes();
std::span<const QString> documentNames();

} // namespace kadrelo::genoffice
