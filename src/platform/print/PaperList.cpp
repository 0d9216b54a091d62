#include "platform/print/PaperList.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

bool listsPaper(const QList<QPageSize>& papers, int paperCode) {
    return std::any_of(papers.cbegin(), papers.cend(),
                       [&](const QPageSize& size) { return size.windowsId() == paperCode; });
}

TargetPaper listedPaper(const QList<QPageSize>& papers, int paperCode, int orientation) {
    if (orientation != 1 && orientation != 2)
        throw propertyRefused(u"用紙の向き %1"_s.arg(orientation));
    if (papers.isEmpty())
        throw DrawingError(DrawingErrorNo::PrinterError, u"プリンタが用紙の一覧を返しません。"_s);
    const QPageSize paper(QPageSize::id(paperCode));
    if (!paper.isValid() || paper.id() == QPageSize::Custom || !listsPaper(papers, paperCode))
        throw propertyRefused(u"用紙 %1"_s.arg(paperCode));
    return {paper, orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape};
}

DrawingError propertyRefused(const QString& why) {
    return DrawingError(DrawingErrorNo::InvalidPropertyValue,
                        u"プロパティの値が不正です: "_s + why);
}

} // namespace kadrelo::print
