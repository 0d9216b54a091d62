// The store behind the client register: the clients of table Tor with
// their note lines, no widgets. It offers the next free code, reads a
// client, walks to the neighbouring codes, saves a client with its notes
// and deletes one with its guards.
//
// A save is checked first and then written in one transaction together
// with the client's note lines, under the master rules: a code used
// already in new mode gives the next free code, a duplicate key does the
// same and is reported, a shown client saved under the code of another
// stored client or gone meanwhile writes nothing, and a locked database
// makes the whole save run again a bounded number of times.
// A delete checks that the client exists and that no intake, estimate,
// commission or payment slip uses it, and takes its note lines with it.
#pragma once

#include "masters/core/ClientEntry.h"
#include "masters/core/ClientNotes.h"
#include "masters/core/ClientSaveCheck.h"
#include "masters/core/MasterStore.h"

#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::masters {

struct ClientSaveResult {
    // A failed check: nothing was written.
    std::optional<ClientRefusal> refusal;
    SaveOutcome outcome;
};

class ClientStore {
public:
    explicit ClientStore(db::Database& db);

    std::int32_t nextFreeCode() const { return m_master.nextFreeCode(); }

    // The client of the typed code with its texts trimmed, the closing day
    // as the text of its number (0 when not set); nothing when no row.
    std::optional<ClientEntry> find(QStringView codeText) const;
    WalkStep previous(QStringView codeText) const { return m_master.previous(codeText); }
    WalkStep next(QStringView codeText) const { return m_master.next(codeText); }

    // `shown` is the code of the client the screen shows; none for a new one.
    ClientSaveResult save(const ClientEntry& entry, ShownCode shown,
                          const std::vector<NoteLine>& notes);
    DeleteOutcome remove(QStringView codeText, const std::function<bool()>& confirm);

private:
    db::Database& m_db;
    MasterStore m_master;
};

// The question before a client is deleted, and what follows the delete.
QString clientDeleteQuestion(const QString& codeText);
QString clientDeletedMessage();

} // namespace kadrelo::masters
