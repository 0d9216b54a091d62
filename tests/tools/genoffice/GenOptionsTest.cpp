// The command line: defaults, the three options, and what is refused.
#include "genoffice/GenOptions.h"

#include <gtest/gtest.h>

using namespace kadrelo::genoffice;
using namespace Qt::StringLiterals;

namespace {

// Puts a program name in front, since parseArguments expects the whole command line. The result
// holds either the options or a message saying why they were refused.
std::variant<GenOptions, QString> parse(const QStringList& rest) {
    return parseArguments(QStringList{u"kadrelo-genoffice"_s} + rest);
}

TEST(GenOptionsTest, DefaultsAndGivenValues) {
    const auto defaults = parse({u"office"_s});
    ASSERT_TRUE(std::holds_alternative<GenOptions>(defaults));
    const GenOptions& d = std::get<GenOptions>(defaults);
    EXPECT_EQ(d.folder, u"office"_s);
    EXPECT_EQ(d.clients, 30000);
    EXPECT_EQ(d.years, 20);
    EXPECT_EQ(d.seed, 1u);

    // Mixes both spellings, with a space and with an equals sign, and places the folder between
    // options. The seed is the largest unsigned 64-bit value, so parsing it as a signed number
    // would fail here.
    const auto given = parse({u"--clients"_s, u"200"_s, u"office"_s, u"--years=2"_s, u"--seed"_s,
                              u"18446744073709551615"_s});
    ASSERT_TRUE(std::holds_alternative<GenOptions>(given));
    const GenOptions& g = std::get<GenOptions>(given);
    EXPECT_EQ(g.clients, 200);
    EXPECT_EQ(g.years, 2);
    EXPECT_EQ(g.seed, 18446744073709551615u);
}

TEST(GenOptionsTest, RefusesWhatItCannotMake) {
    // Covers a missing folder, a second folder, numbers just outside their range, trailing
    // letters, a negative seed, an option without its value and an unknown option.
    const QStringList refused[] = {
        {},
        {u"a"_s, u"b"_s},
        {u"office"_s, u"--clients"_s, u"0"_s},
        {u"office"_s, u"--clients"_s, u"1000001"_s},
        {u"office"_s, u"--clients"_s, u"12x"_s},
        {u"office"_s, u"--years"_s, u"0"_s},
        {u"office"_s, u"--years"_s, u"61"_s},
        {u"office"_s, u"--seed"_s, u"-1"_s},
        {u"office"_s, u"--clients"_s},
        {u"office"_s, u"--colour"_s, u"red"_s},
    };
    for (const QStringList& arguments : refused) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const auto result = parse(arguments);
        // Must come before std::get, which would throw if the arguments had been accepted.
        ASSERT_TRUE(std::holds_alternative<QString>(result));
        EXPECT_FALSE(std::get<QString>(result).isEmpty());
    }
}

} // namespace
