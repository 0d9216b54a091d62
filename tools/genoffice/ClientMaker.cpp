/*
 * Draws a complete client list from one shared Random and then numbers it. For each client the
 * kind comes first, as a person or an organisation, because the short name is taken from the
 * finished name and the fax rule reads kubunCode. Address and terms follow. Codes are given last,
 * after sorting by registration day, and the note lines take those codes over. Since each value
 * comes from the same random stream, adding, dropping or reordering a draw changes the values
 * drawn after it.
 */
#include "genoffice/ClientMaker.h"

#include "genoffice/MasterCatalog.h"
#include "genoffice/NamePools.h"

#include "masters/core/ClientComputedFields.h"
#include "platform/text/Kana.h"
#include "platform/text/ShiftJis.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

constexpr std::int16_t PersonKubun = 1;
constexpr std::int16_t OrganisationKubun = 2;
constexpr std::int16_t OtherKubun = 3;
constexpr int KanaBytes = 20;

// What a user leaves empty is stored as one blank.
const QString Blank = u" "_s;

// Converts before cutting, because half-width kana take one Shift_JIS byte each and full-width
// ones two: cutting first would lose up to half of a long reading.
QString reading(const QString& katakana) {
    return leftShiftJisBytes(toHalfWidth(katakana), KanaBytes);
}

// Builds the number as text so that leading zeros survive: four draws of 0, 0, 4 and 2 give
// "0042".
QString digits(Random& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + static_cast<char16_t>(random.below(10)));
    return text;
}

QString personName(const Word& surname, const Word& given) {
    return surname.text + u'\u3000' + given.text;
}

// Sets every field that makeOrganisation sets too, with blanks for the company and contact fields,
// so that none of them is left as an empty string.
void makePerson(Random& random, Client& c) {
    const Word& surname = random.pick(surnames());
    const Word& given = random.pick(givenNames());
    c.kubunCode = PersonKubun;
    c.namae = personName(surname, given);
    c.kana = reading(surname.reading + u' ' + given.reading);
    c.kaisya = Blank;
    c.kabuFlag = 0;
    c.yagou = random.chance(20) ? surname.text + random.pick(trades()).text : Blank;
    // The draw gives a position in the weight list, which picks the form of address at the same
    // position below. The two lists must keep the same length and order: weight 10, the fourth,
    // stands for the blank.
    const int honorific = static_cast<int>(random.weighted(std::vector{80, 5, 5, 10}));
    c.keisyou =
        std::vector{u"様"_s, u"殿"_s, u"先生"_s, Blank}[static_cast<std::size_t>(honorific)];
    c.tanto = Blank;
    c.katagaki = Blank;
    c.tkeisyou = Blank;
}

void makeOrganisation(Random& random, Client& c) {
    const Word& stem = random.chance(50) ? random.pick(surnames()) : random.pick(companyStems());
    // The cooperative carries its legal form inside the name, so kaisya stays blank. Both branches
    // must set kubunCode, kana, kaisya and kabuFlag.
    if (random.chance(8)) {
        c.kubunCode = OtherKubun;
        c.namae = stem.text + u"協同組合"_s;
        c.kana = reading(stem.reading + u"キョウドウクミアイ"_s);
        c.kaisya = Blank;
        c.kabuFlag = 0;
    } else {
        const Word& trade = random.pick(trades());
        c.kubunCode = OrganisationKubun;
        c.namae = stem.text + trade.text;
        c.kana = reading(stem.reading + trade.reading);
        const std::size_t word = random.weighted(std::vector{70, 20, 10});
        c.kaisya = std::vector{u"株式会社"_s, u"有限会社"_s, u"合同会社"_s}[word];
        c.kabuFlag = static_cast<std::int16_t>(
            std::vector{1, 2, 0}[random.weighted(std::vector{60, 35, 5})]);
    }
    c.yagou = Blank;
    c.keisyou = random.chance(80) ? u"御中"_s : Blank;
    if (random.chance(70)) {
        // Drawn in a statement of its own, so that surname and given name are taken from the
        // stream in a fixed order.
        const Word& surname = random.pick(surnames());
        c.tanto = personName(surname, random.pick(givenNames()));
        c.katagaki = random.pick(titles()).namae;
        c.tkeisyou = u"様"_s;
    } else {
        c.tanto = Blank;
        c.katagaki = Blank;
        c.tkeisyou = Blank;
    }
}

void makeAddress(Random& random, Client& c) {
    const Town& town = random.pick(towns());
    c.yubin = town.postalPrefix + u'-' + digits(random, 4);
    c.addr1 = town.prefecture;
    c.addr2 = town.city + town.town;
    // One draw per statement: the order in which the operands of one
    // expression are evaluated is not fixed, and the office must not depend on it.
    const auto block = random.between(1, 5);
    const auto lot = random.between(1, 30);
    const auto house = random.between(1, 20);
    c.addr3 = u"%1-%2-%3"_s.arg(block).arg(lot).arg(house);
    if (random.chance(30)) {
        const QString& building = random.pick(buildings());
        const auto floor = random.between(1, 9);
        const auto room = random.between(1, 9);
        // Floor and room make a three-digit number: floor 3 and room 5 give 305. One to nine rooms
        // keep the last two digits from running into the floor.
        c.addr3 += u' ' + building + QString::number(floor * 100 + room);
    }
    // Area code and exchange share six digits, so a two-digit area code gets a four-digit exchange
    // and a three-digit one gets three. With the last four digits each number has ten.
    const int localDigits = 6 - static_cast<int>(town.areaCode.size());
    c.tel0 = town.areaCode;
    c.tel1 = digits(random, localDigits);
    c.tel2 = digits(random, 4);
    // Needs kubunCode to be set already. The fax shares area code and exchange with the phone, and
    // a person uses up no draw here.
    c.fax = isOrganisation(c) && random.chance(70)
                ? c.tel0 + u'-' + c.tel1 + u'-' + digits(random, 4)
                : Blank;
    c.keitai = Blank;
    if (random.chance(40)) {
        const QString exchange = digits(random, 4);
        c.keitai = u"090-"_s + exchange + u'-' + digits(random, 4);
    }
    // Must come after the last change to yubin and addr3, building and room included, or the
    // barcode would not match the stored address.
    c.barcode = masters::customerBarcode(c.yubin, c.addr3);
}

void makeTerms(Random& random, Client& c) {
    c.sime = static_cast<std::int16_t>(
        std::vector{0, 31, 20, 25, 15}[random.weighted(std::vector{45, 25, 15, 10, 5})]);
    c.syokai = random.chance(30) ? random.pick(introducers()) : Blank;
    c.rank = random.chance(40)
                 ? std::vector{u"A"_s, u"B"_s, u"C"_s}[random.weighted(std::vector{20, 50, 30})]
                 : Blank;
}

} // namespace

bool isOrganisation(const Client& client) {
    return client.kubunCode != PersonKubun;
}

std::vector<Client> makeClients(Random& random, int count, QDate first, QDate last) {
    std::vector<Client> clients(static_cast<std::size_t>(count));
    for (Client& c : clients) {
        c.since = random.chance(25) ? first : random.dayBetween(first, last);
        if (random.chance(55))
            makeOrganisation(random, c);
        else
            makePerson(random, c);
        c.ryaku = masters::NameNoSpace(c.namae);
        makeAddress(random, c);
        makeTerms(random, c);
    }
    // Codes follow registration: each new client took the largest code plus 1.
    std::stable_sort(clients.begin(), clients.end(),
                     [](const Client& a, const Client& b) { return a.since < b.since; });
    // Clients registered on the same day keep the order they were made in, as the sort is stable.
    // The same seed therefore gives them the same codes.
    std::int32_t code = 0;
    for (Client& c : clients) {
        c.code = ++code;
        c.eMail = random.chance(30) ? u"k%1@example.com"_s.arg(c.code, 6, 10, QChar(u'0')) : Blank;
    }
    return clients;
}

std::vector<ClientNote> makeClientNotes(Random& random, const std::vector<Client>& clients) {
    std::vector<ClientNote> notes;
    for (const Client& c : clients) {
        if (!random.chance(35))
            continue;
        const auto lines = random.between(1, 3);
        // Line numbers start again at 1 for each client and have no gaps. The same note may be
        // drawn twice for one client.
        for (std::int16_t eda = 1; eda <= lines; ++eda) {
            const Note& note = random.pick(clientNotes());
            notes.push_back({c.code, eda, note.label, note.text});
        }
    }
    return notes;
}

} // namespace kadrelo::genoffice
