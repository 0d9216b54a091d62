// The business contents (tables BNaiyo and BTatekae), no widgets: a
// content of a category has one row per kind with its name, standard fee
// and use mark, and per kind its default advance lines. This store reads
// them for the contents window, walks the categories and the contents of
// one category, saves the screen and deletes a content.
//
// A save is one transaction and is refused, with nothing written, for a
// category that is not registered, a content code outside 1 … 32767, a
// screen that shows no kind rows (which would otherwise delete the stored
// rows), or a shown content whose code box now names another stored
// content. A new content under a code in use takes the next free code. A
// delete takes the content's default advance lines with it.
#pragma once

#include "masters/core/AdvanceTotals.h"
#include "masters/core/Category.h"
#include "masters/core/ContentKinds.h"
#include "masters/core/GuardedDelete.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::masters {

struct StoredAdvance {
    QString codeText;   // the advance item code, "0" for a line without one
    QString text;       // trimmed
    QString amountText; // "###,###", empty for 0
};

// Where a content walk ends: nothing to do (going back from code 1 or
// below), a content of the category, or none (the screen becomes a new
// content). A content found without a kind-0 name shows both boxes empty.
struct ContentWalk {
    enum class Result { Stays, Found, None };
    Result result = Result::Stays;
    QString codeText;
    QString name;
};

// A content of a category, as its stored rows are keyed.
struct ContentKey {
    std::int32_t bcode = 0;
    std::int32_t code = 0;

    friend bool operator==(const ContentKey&, const ContentKey&) = default;
};

// The screen as the save takes it.
struct ContentEntry {
    // The stored content whose rows the grids show; none for a new content.
    std::optional<ContentKey> shown;
    QString categoryText;
    QString codeText;
    QString name;
    std::vector<KindLine> kinds; // the kind grid's rows; none after a clear
    KindFlags ticked{};          // the kind check boxes (kind 0 is always written)
    std::array<std::vector<AdvanceEntry>, KindCount> advances;
};

enum class ContentSaveStatus { Saved, NoCategory, CodeOutOfRange, NoKindRows, CodeTaken };

struct ContentSaveOutcome {
    ContentSaveStatus status = ContentSaveStatus::Saved;
    std::int32_t code = 0;   // the content code written
    bool renumbered = false; // written under another code than the one typed
};

// What the window says when a save is refused; empty for Saved.
QString contentSaveMessage(ContentSaveStatus status);

class ContentStore {
public:
    explicit ContentStore(db::Database& db);

    // The category of a typed code; nothing when it is not registered.
    std::optional<CategoryShown> category(QStringView categoryText) const;
    // The largest content code of all categories plus 1.
    std::int32_t nextFreeCode() const;
    // The content the typed codes name when it has stored rows.
    std::optional<ContentKey> storedContent(QStringView categoryText, QStringView codeText) const;
    // The name of the content's kind-0 row; "" when there is none.
    QString baseName(QStringView categoryText, QStringView codeText) const;
    // The advance item a typed code names; "" for none.
    QString itemName(QStringView codeText) const;

    std::vector<StoredKind> kinds(QStringView categoryText, QStringView codeText) const;
    std::vector<StoredAdvance> advances(QStringView categoryText, QStringView codeText,
                                        int kubun) const;

    ContentWalk previous(QStringView categoryText, QStringView codeText) const;
    ContentWalk next(QStringView categoryText, QStringView codeText) const;

    ContentSaveOutcome save(const ContentEntry& entry);
    DeleteOutcome remove(QStringView categoryText, QStringView codeText,
                         const std::function<bool()>& confirm);

private:
    ContentWalk walk(QStringView categoryText, const QString& condition, std::int64_t bound,
                     const QString& order) const;
    bool exists(const ContentKey& key) const;
    std::int32_t addContent(std::int32_t bcode, std::int32_t preferred, const ContentEntry& entry);
    void writeContent(const ContentKey& key, const ContentEntry& entry);
    void writeKind(std::int32_t bcode, std::int32_t code, const ContentEntry& entry,
                   const KindLine& line);
    void writeAdvances(std::int32_t bcode, std::int32_t code, int kubun,
                       const std::vector<AdvanceEntry>& lines);

    db::Database& m_db;
};

} // namespace kadrelo::masters
