/*
 * Builds the message texts as plain strings; showing them is left to the caller.
 */
#include "masters/core/MasterMessages.h"

#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

QString registeredUnderMessage(std::int32_t code) {
    return u"マスターは、No."_s + NumText0(QString::number(code)) + u"で登録しました。"_s;
}

QString keyExistsMessage() {
    return u"既に存在します。"_s;
}

QString rowGoneMessage() {
    return u"データが異常です。"_s;
}

QString notRegisteredMessage() {
    return u"このコードは登録されていません。"_s;
}

// Code "12" and name "A" give three lines: "コード : 12", "A" and the question. The name is not
// checked, so an empty one leaves a blank line.
QString deleteQuestion(const QString& codeText, const QString& nameText) {
    return u"コード : "_s + codeText + u"\r\n"_s + nameText + u"\r\nを削除してよろしいですか？"_s;
}

QString deleteQuestion(const QString& codeText) {
    return u"コード : "_s + codeText + u"\r\nを削除してよろしいですか？"_s;
}

QString deleteTitle() {
    return u"削除"_s;
}

} // namespace kadrelo::masters
