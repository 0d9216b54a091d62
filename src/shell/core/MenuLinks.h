// The two outside web pages of the menu screens' link images: the home page
// of the professional association named in the cooperation credit, and the
// maker's home page. Both are settings of the installation: empty here,
// given by the environment variables KADRELO_ASSOCIATION_URL and
// KADRELO_MAKER_URL. An empty address makes its link do nothing.
#pragma once

#include <QString>

namespace kadrelo::shell {

QString associationUrl();
QString makerUrl();

} // namespace kadrelo::shell
