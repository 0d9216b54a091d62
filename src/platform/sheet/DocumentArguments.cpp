/*
 * Builds the named arguments that Calc takes for opening a template and for storing a document.
 */
#include "platform/sheet/DocumentArguments.h"

#include "platform/sheet/UnoValues.h"

#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>

using css::uno::Any;

namespace kadrelo::sheet {

// The template opens as a new untitled document without a window, so storing needs a target of its
// own; macros stay off and links are not refreshed.
css::uno::Sequence<css::beans::PropertyValue> templateArguments() {
    return sequenceOf(
        {argument("AsTemplate", Any(true)), argument("Hidden", Any(true)),
         argument("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
         argument("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE))});
}

css::uno::Sequence<css::beans::PropertyValue> storeArguments(const QString& filter,
                                                             bool overwrite) {
    return sequenceOf(
        {argument("FilterName", Any(toUno(filter))), argument("Overwrite", Any(overwrite))});
}

} // namespace kadrelo::sheet
