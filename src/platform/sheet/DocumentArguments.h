// The arguments the office takes to open and to store a document.
#pragma once

#include <QString>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Sequence.hxx>

namespace kadrelo::sheet {

// A template is opened as a template, so the document is untitled and can
// never be saved over the file; hidden; no macros run and no links are
// updated.
css::uno::Sequence<css::beans::PropertyValue> templateArguments();

// A copy stored through the office's filter of that name.
css::uno::Sequence<css::beans::PropertyValue> storeArguments(const QString& filter, bool overwrite);

} // namespace kadrelo::sheet
