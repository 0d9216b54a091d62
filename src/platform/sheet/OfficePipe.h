// The named pipe an office of the run listens on, from both ends: the
// argument that has it listen, and a connection to its desktop.
#pragma once

#include <QString>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace kadrelo::sheet {

// The office's "--accept=" argument.
QString acceptArgument(const QString& pipeName);

struct OfficeConnection {
    css::uno::Reference<css::uno::XComponentContext> remote;
    css::uno::Reference<css::frame::XDesktop2> desktop;
};

// Throws css::uno::Exception while the office does not listen.
OfficeConnection connectOffice(const css::uno::Reference<css::uno::XComponentContext>& local,
                               const QString& pipeName);

} // namespace kadrelo::sheet
