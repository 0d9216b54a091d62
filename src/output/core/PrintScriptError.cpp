/*
 * Pairs each error number with its standard text and keeps both in the exception, so that a
 * catcher can rethrow it with more context added.
 */
#include "output/core/PrintScriptError.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

QString standardDescription(PbErrorNo number) {
    switch (number) {
    case PbErrorNo::InvalidArgument:
        return u"プロシージャの呼び出し、または引数が不正です。"_s;
    case PbErrorNo::Overflow:
        return u"オーバーフローしました。"_s;
    case PbErrorNo::SubscriptOutOfRange:
        return u"インデックスが有効範囲にありません。"_s;
    case PbErrorNo::TypeMismatch:
        return u"型が一致しません。"_s;
    case PbErrorNo::InvalidPropertyValue:
        return u"プロパティの値が不正です。"_s;
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}

} // namespace

// The base class holds the text as UTF-8 for what(), the member as a QString for extending.
PrintScriptError::PrintScriptError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}

PrintScriptError::PrintScriptError(PbErrorNo number)
    : PrintScriptError(static_cast<int>(number), standardDescription(number)) {}

} // namespace kadrelo::output
