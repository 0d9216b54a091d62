// The two fields a client save derives from the screen: the name without
// blanks (Ryaku), which the lists search and sort by, and the customer
// barcode of the postal service (the postal code's digits followed by the
// street number), which the address labels print.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo::masters {

// The text without its half-width and full-width blanks: "山田　太郎" gives
// "山田太郎".
QString NameNoSpace(QStringView name);

// The digits of the postal code ("0" when it has none) followed by the
// half-width digits, "." and "-" of the street part; nothing when either
// box is blank, and the stored barcode then stays as it was.
std::optional<QString> customerBarcode(QStringView yubin, QStringView addr3);

} // namespace kadrelo::masters
