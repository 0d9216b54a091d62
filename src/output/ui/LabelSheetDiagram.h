// The small fixed drawing of the label-layout window: the top left corner
// of a sheet with four labels, and dimension arrows for the two margins and
// the two gaps, each with the caption of the box that measures it. It shows
// no values; the boxes beside it hold them.
#pragma once

#include <QWidget>

namespace kadrelo::output {

class LabelSheetDiagram : public QWidget {
public:
    explicit LabelSheetDiagram(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kadrelo::output
