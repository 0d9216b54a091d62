// Jet's Like patterns on SQLite. Jet matches "*" (any text), "?" (one
// character), "#" (one digit) and "[...]" lists, without regard to case;
// SQLite's LIKE knows none of that. The connection gets a function
// JETLIKE(text, pattern) that does, and a caller that searches with a typed
// text binds jetLikeLiteral(typed) so the user's characters match only
// themselves.
#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

namespace kadrelo::db {

bool jetLikeMatch(QStringView text, QStringView pattern);
// The typed text as a pattern that matches exactly that text.
QString jetLikeLiteral(QStringView typed);
// The typed text as a pattern in which "*" and "?" stay wildcards and
// every other character ("#", "[", "%", "_", "'" too) stands for itself.
QString jetLikeTyped(QStringView typed);
void registerJetLike(sqlite3* handle);

} // namespace kadrelo::db
