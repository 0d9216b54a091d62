#include "platform/sheet/CellInput.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

CellInput CellInput::read(const QString& typed) {
    CellInput input;
    if (typed.isEmpty())
        return input;
    // Sign, digits either ungrouped or grouped by threes, optional decimals;
    // spaces around the number are allowed, as a spreadsheet allows them.
    static const QRegularExpression plainNumber(
        uR"(^ *([-+]?)([0-9]+|[0-9]{1,3}(?:,[0-9]{3})+)(?:\.([0-9]+))? *$)"_s);
    const QRegularExpressionMatch match = plainNumber.match(typed);
    if (!match.hasMatch()) {
        input.kind = Kind::Text;
        input.text = typed;
        return input;
    }
    const QString integerPart = match.captured(2);
    const QString decimals = match.captured(3);
    QString canonical = match.captured(1) + QString(integerPart).remove(u',');
    if (!decimals.isEmpty())
        canonical += u"."_s + decimals;
    input.kind = Kind::Number;
    input.number = canonical.toDouble();
    if (integerPart.contains(u',')) {
        input.impliedFormat = u"#,##0"_s;
        if (!decimals.isEmpty())
            input.impliedFormat += u"."_s + QString(decimals.size(), u'0');
    }
    return input;
}

} // namespace kadrelo::sheet
