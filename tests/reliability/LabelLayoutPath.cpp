// The label layout window's save (SaveLayout): the layout row in DMinf,
// the flag that marks it in use on it and off every other row, and the
// layout in use in UserOP, all in one transaction. Whatever a kill leaves,
// exactly one saved layout is in use, the layout in use is that row's, and
// it is what one round saved: the last receipted one or the next.
#include "OfficePathParts.h"
#include "PathRounds.h"
#include "RoundData.h"

#include "output/core/LabelLayoutStore.h"

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

// Lengths whose display form is the text itself.
QString length(RoundData& data) {
    return u"%1.%2"_s.arg(data.number(1, 99)).arg(data.number(0, 1) == 0 ? 25 : 75);
}

// The round's layout, its remark naming the round; the number is the
// layout in use on every third round (rewritten), else new.
output::DMLayoutBoxes layoutOf(int round) {
    RoundData data(u"label-layout"_s, round);
    output::DMLayoutBoxes boxes;
    boxes.across = QString::number(data.number(1, 4));
    boxes.down = QString::number(data.number(1, 10));
    boxes.left = length(data);
    boxes.top = length(data);
    boxes.width = length(data);
    boxes.height = length(data);
    boxes.gapX = length(data);
    boxes.gapY = length(data);
    boxes.size = u"A4"_s;
    boxes.remark = u"回%1"_s.arg(round);
    return boxes;
}

QString layoutRound(Session& session, int round) {
    output::DMLayoutBoxes boxes = layoutOf(round);
    if (round % 3 == 0)
        boxes.number = output::DMLayoutInUse(session.db()).number;
    return receiptOf(round, {QString::number(output::SaveLayout(session, boxes))});
}

bool sameValues(output::DMLayoutBoxes a, const output::DMLayoutBoxes& b) {
    a.number = b.number;
    return a == b;
}

QStringList checkLayouts(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    const std::map<int, QStringList> byRound = receiptsByRound(receipts);
    const output::DMLayoutBoxes inUse = output::DMLayoutInUse(db);
    const auto flagged = db.scalar(u"SELECT COUNT(*) FROM DMinf WHERE flag = 1"_s).toLong();
    const int last = lastRound(byRound);
    const bool savedByRound = inUse.remark.startsWith(u"回"_s);
    if (last > 0 || savedByRound) {
        const std::optional<output::DMLayoutBoxes> row = output::DMSavedLayout(db, inUse.number);
        if (flagged != 1 || !row || *row != inUse)
            problems << u"使用中の宛名レイアウト %1 が保存した行と合いません (%2 行に印)"_s
                            .arg(inUse.number)
                            .arg(flagged);
        const int round = inUse.remark.mid(1).toInt();
        if ((round != last && round != last + 1) || !sameValues(layoutOf(round), inUse))
            problems << u"使用中の宛名レイアウトが回 %1 か %2 の保存ではありません"_s.arg(last).arg(
                last + 1);
    }
    for (const auto& [round, number] : byRound) {
        if (!output::DMSavedLayout(db, number.value(0)))
            problems << u"回 %1 の宛名レイアウト %2 がありません"_s.arg(round).arg(number.value(0));
    }
    return problems;
}

} // namespace

SavePath labelLayoutPath() {
    return {
        .name = u"label-layout"_s, .prepare = {}, .saveRound = layoutRound, .check = checkLayouts};
}

} // namespace kadrelo::reliability
