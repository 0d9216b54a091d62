// Values between Qt and UNO: texts (both UTF-16, so only re-labelled), file
// URLs and the name/value pairs UNO takes as call arguments. UNO names
// (properties, services, filters) are plain ASCII literals in this layer.
#pragma once

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/ustring.hxx>

#include <initializer_list>

namespace kadrelo::sheet {

inline rtl::OUString toUno(const QString& text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()),
                         static_cast<sal_Int32>(text.size()));
}

inline QString fromUno(const rtl::OUString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

inline rtl::OUString fileUrl(const QString& path) {
    return toUno(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded));
}

inline css::beans::PropertyValue argument(const rtl::OUString& name, css::uno::Any value) {
    css::beans::PropertyValue pair;
    pair.Name = name;
    pair.Value = std::move(value);
    return pair;
}

template <typename T>
css::uno::Sequence<T> sequenceOf(std::initializer_list<T> items) {
    return css::uno::Sequence<T>(items.begin(), static_cast<sal_Int32>(items.size()));
}

} // namespace kadrelo::sheet
