// The generated clients: people, companies and other bodies with their
// readings, addresses, phones and closing days, numbered in the order the
// office registered them, and the note lines of some of them.
#pragma once

#include "genoffice/OfficeModel.h"
#include "genoffice/Random.h"

#include <QDate>

#include <vector>

namespace kadrelo::genoffice {

// `count` clients registered between `first` and `last` (a quarter of them
// already on `first`, brought over from before), in code order 1, 2, ...
std::vector<Client> makeClients(Random& random, int count, QDate first, QDate last);

// Note lines (TorBikou) for some of the clients.
std::vector<ClientNote> makeClientNotes(Random& random, const std::vector<Client>& clients);

bool isOrganisation(const Client& client);

} // namespace kadrelo::genoffice
