#include "platform/print/MediaPageSize.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

QPageSize byPpdName(const QString& name) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId != QPageSize::Custom &&
            QPageSize::key(sizeId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    return {};
}

QPageSize bySelfDescribingName(const QString& name) {
    static const QRegularExpression dimensions(
        uR"(_([0-9]+(?:\.[0-9]+)?)x([0-9]+(?:\.[0-9]+)?)(mm|in)$)"_s);
    const QRegularExpressionMatch match = dimensions.match(name);
    if (!match.hasMatch())
        return {};
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    return QPageSize(size, match.captured(3) == u"mm"_s ? QPageSize::Millimeter : QPageSize::Inch);
}

} // namespace

QPageSize pageSizeOfMedia(const QString& media) {
    for (const QString& part : media.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (QPageSize size = byPpdName(name); size.isValid())
            return size;
        if (QPageSize size = bySelfDescribingName(name); size.isValid())
            return size;
    }
    return {};
}

} // namespace kadrelo::print
