/*
 * Builds the Japanese notices about an intake's number, set in as plain digits, and the one for
 * missing data.
 */
#include "chart/core/IntakeMessages.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

QString movedNumberMessage(std::int32_t number) {
    return u"受付は、No.%1で登録しました。"_s.arg(number);
}

QString changedElsewhereMessage(std::int32_t number) {
    return u"受付No.%1は他で変更されたため保存できません。"_s.arg(number);
}

QString noSuchIntakeMessage() {
    return u"指定データは有りません。"_s;
}

} // namespace kadrelo::chart
