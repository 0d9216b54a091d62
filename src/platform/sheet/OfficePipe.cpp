/*
 * Builds the listening argument and the connecting URL from one connection string, so both ends
 * agree on pipe, protocol and object.
 */
#include "platform/sheet/OfficePipe.h"

#include "platform/sheet/UnoValues.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/frame/Desktop.hpp>

using namespace Qt::StringLiterals;
using css::uno::UNO_QUERY_THROW;

namespace kadrelo::sheet {

namespace {

QString connection(const QString& pipeName) {
    return u"pipe,name="_s + pipeName + u";urp;StarOffice.ComponentContext"_s;
}

} // namespace

QString acceptArgument(const QString& pipeName) {
    return u"--accept="_s + connection(pipeName);
}

OfficeConnection connectOffice(const css::uno::Reference<css::uno::XComponentContext>& local,
                               const QString& pipeName) {
    OfficeConnection office;
    // The local context only resolves the URL; a null or unsuitable answer throws here.
    office.remote.set(css::bridge::UnoUrlResolver::create(local)->resolve(
                          toUno(u"uno:"_s + connection(pipeName))),
                      UNO_QUERY_THROW);
    // Created from the remote context, so this is the office's desktop, not one in our process.
    office.desktop = css::frame::Desktop::create(office.remote);
    return office;
}

} // namespace kadrelo::sheet
