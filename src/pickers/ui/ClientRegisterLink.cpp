/*
 * Keeps the opener in a QObject that is a child of the window registry, so lay and open can find
 * it through the registry alone and it is destroyed with it.
 */
#include "pickers/ui/ClientRegisterLink.h"

#include "platform/ui/WindowRegistry.h"

namespace kadrelo::pickers {

ClientRegisterLink::ClientRegisterLink(ui::WindowRegistry& windows) : QObject(&windows) {}

void ClientRegisterLink::lay(ui::WindowRegistry& windows, ClientRegisterOpener opener) {
    auto* link = windows.findChild<ClientRegisterLink*>(QString(), Qt::FindDirectChildrenOnly);
    // An existing link is reused, so repeated calls leave one link per registry, holding the
    // latest opener.
    if (!link)
        link = new ClientRegisterLink(windows);
    link->m_opener = std::move(opener);
}

bool ClientRegisterLink::open(const ui::WindowRegistry& windows, ClientHandBack handBack) {
    const auto* link =
        windows.findChild<ClientRegisterLink*>(QString(), Qt::FindDirectChildrenOnly);
    if (!link || !link->m_opener)
        return false;
    // A copy: the register's opening may lay the road again.
    const ClientRegisterOpener opener = link->m_opener;
    opener(std::move(handBack));
    return true;
}

} // namespace kadrelo::pickers
