/*
 * Matches text against Jet patterns and offers the match to SQL. jetLikeMatch folds both sides,
 * cuts the pattern into tokens and walks text and tokens together, going back to the last star on
 * a mismatch. jetLikeLiteral and jetLikeTyped work the other way, turning typed text into patterns
 * that tokenize reads back as intended. registerJetLike must run on a connection before its SQL
 * can call JETLIKE.
 */
#include "platform/db/JetLike.h"

#include <sqlite3.h>

#include <vector>

namespace kadrelo::db {

namespace {

struct Token {
    enum class Kind { Star, AnyChar, Digit, Set, Literal } kind;
    QString chars;                               // Literal: one char; Set: the listed chars
    std::vector<std::pair<QChar, QChar>> ranges; // Set: "a-z" ranges
    bool negated = false;

    bool matches(QChar c) const {
        switch (kind) {
        case Kind::AnyChar:
            return true;
        case Kind::Digit:
            return c >= u'0' && c <= u'9';
        case Kind::Literal:
            return chars.front() == c;
        case Kind::Set: {
            bool found = chars.contains(c);
            for (const auto& [low, high] : ranges)
                found = found || (c >= low && c <= high);
            return found != negated;
        }
        case Kind::Star:
            break;
        }
        return false;
    }
};

// Folded so that "a" matches "A" and full-width letters their other case.
QString fold(QStringView text) {
    return text.toString().toCaseFolded();
}

std::vector<Token> tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            // A run of stars matches what one does, so "**" makes one token.
            if (tokens.empty() || tokens.back().kind != Token::Kind::Star)
                tokens.push_back({Token::Kind::Star, {}, {}, false});
        } else if (c == u'?') {
            tokens.push_back({Token::Kind::AnyChar, {}, {}, false});
        } else if (c == u'#') {
            tokens.push_back({Token::Kind::Digit, {}, {}, false});
        } else if (c == u'[' && pattern.indexOf(u']', i + 2) > i) {
            // The search for "]" starts two places on, so one right after "[" is listed: "[]]"
            // matches "]". A "[" with no such close falls through to a literal.
            const qsizetype close = pattern.indexOf(u']', i + 2);
            QStringView body = QStringView(pattern).mid(i + 1, close - i - 1);
            Token set{Token::Kind::Set, {}, {}, false};
            // A lone "!" is listed itself: "[!]" matches "!", while "[!a]" matches one character
            // other than "a".
            if (body.size() > 1 && body.front() == u'!') {
                set.negated = true;
                body = body.mid(1);
            }
            for (qsizetype j = 0; j < body.size(); ++j) {
                // A "-" first or last makes no range: "[a-]" lists "a" and "-".
                if (j + 2 < body.size() && body[j + 1] == u'-') {
                    set.ranges.emplace_back(body[j], body[j + 2]);
                    j += 2;
                } else {
                    set.chars += body[j];
                }
            }
            tokens.push_back(std::move(set));
            i = close;
        } else {
            tokens.push_back({Token::Kind::Literal, QString(c), {}, false});
        }
    }
    return tokens;
}

} // namespace

bool jetLikeMatch(QStringView textIn, QStringView patternIn) {
    const QString text = fold(textIn);
    const std::vector<Token> tokens = tokenize(fold(patternIn));
    // Every token but "*" takes exactly one character, so one backtrack
    // point (the last star) is enough.
    std::size_t t = 0;
    qsizetype s = 0;
    std::size_t starToken = tokens.size();
    qsizetype starText = 0;
    while (s < text.size()) {
        if (t < tokens.size() && tokens[t].kind == Token::Kind::Star) {
            starToken = t++;
            starText = s;
        } else if (t < tokens.size() && tokens[t].matches(text[s])) {
            ++t;
            ++s;
        } else if (starToken < tokens.size()) {
            // The star takes one more character and the rest is tried again. With "*ab" on "aab",
            // "b" fails at the second "a", so matching restarts there and succeeds.
            t = starToken + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    // Stars left over match empty text, so "a*" matches "a"; another token left means failure.
    while (t < tokens.size() && tokens[t].kind == Token::Kind::Star)
        ++t;
    return t == tokens.size();
}

QString jetLikeLiteral(QStringView typed) {
    QString pattern;
    pattern.reserve(typed.size());
    for (const QChar c : typed) {
        // A "]" needs no list, as tokenize takes it literally outside one: "a[1]" becomes
        // "a[[]1]".
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            pattern += u'[';
            pattern += c;
            pattern += u']';
        } else {
            pattern += c;
        }
    }
    return pattern;
}

QString jetLikeTyped(QStringView typed) {
    QString pattern;
    for (const QChar c : typed) {
        if (c == u'*' || c == u'?')
            pattern += c;
        else
            pattern += jetLikeLiteral(QStringView(&c, 1));
    }
    return pattern;
}

namespace {

QString argumentText(sqlite3_value* value) {
    // Text first: this call may convert the value, and the byte count must be that of the
    // converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void jetLikeFunction(sqlite3_context* context, int, sqlite3_value** args) {
    // NULL on either side gives NULL, as SQL comparisons do, so a WHERE leaves the row out.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, jetLikeMatch(argumentText(args[0]), argumentText(args[1])) ? 1 : 0);
}

} // namespace

void registerJetLike(sqlite3* handle) {
    sqlite3_create_function_v2(handle, "JETLIKE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               jetLikeFunction, nullptr, nullptr, nullptr);
}

} // namespace kadrelo::db
