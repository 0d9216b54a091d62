// The queries the business combos of the list windows are filled from:
// categories shown on screens, and the contents of a category with their
// kinds, by use or by name. The category is a bound value.
#pragma once

#include <QString>

namespace kadrelo::lists {

enum class ContentOrder { ByUse, ByName };

// Code and Namae of the shown categories, in code order.
QString categoryComboQuery();
// Code, Kubun and Namae ("content kind") of the shown contents of the
// category given as its one parameter.
QString contentComboQuery(ContentOrder order);

} // namespace kadrelo::lists
