/*
 * Goes through the child widgets of a window and returns lines of text about captions wider than
 * their room and controls drawn over one another; an empty list means none were found. textsCut
 * measures labels, buttons and group titles itself and hands headers to checkHeader, because a
 * heading's font depends on its column. controlsOverlapping cuts each control down to the
 * rectangle from inkOf and compares these in window coordinates. Both skip what shown rejects and
 * name controls through pathOf. The window must have its final layout before either is called,
 * since they read the sizes as they stand.
 */
#include "TextFit.h"

#include "platform/ui/CaptionFrame.h"
#include "platform/ui/GridHeader.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kadrelo::shell::testing {

namespace {

// Climbs from the control to the window and puts each parent in front, leaving the window itself
// out. A nameless label in a frame named Frame1 gives "Frame1/QLabel".
QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList names;
    for (const QWidget* w = &control; w && w != &window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(u'/');
}

// isVisibleTo leaves aside whether the window itself is on screen. Controls on a tab page that is
// not in front count as hidden, so only the current page is checked.
bool shown(const QWidget& control, const QWidget& window) {
    return control.isVisibleTo(&window) && control.width() > 0 && control.height() > 0;
}

// Measures line by line and keeps the widest, as the lines stand below one another. An empty text
// gives 0.
int textWidth(const QWidget& control, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, control.fontMetrics().horizontalAdvance(line));
    return widest;
}

QString fault(const QWidget& control, const QWidget& window, const QString& text, int missing) {
    return u"%1 \"%2\": %3 px short at %4 pt"_s.arg(pathOf(control, window), text)
        .arg(missing)
        .arg(control.font().pointSizeF());
}

// A heading may be drawn smaller to fit its column, but not so small that
// it is hard to read.
constexpr double SmallestHeadingShare = 0.75;

void checkHeader(const QHeaderView& header, const QWidget& window, QStringList& faults) {
    const auto* gridHeader = qobject_cast<const ui::GridHeader*>(&header);
    // Only a GridHeader can tell the font it will draw with, so any other header, or one without a
    // model, is reported and not measured.
    if (!header.model() || !gridHeader) {
        faults << pathOf(header, window) + u": not a grid header"_s;
        return;
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) <= 0)
            continue;
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        if (text.isEmpty())
            continue;
        const QFont shown = gridHeader->fontFitting(text, header.sectionSize(section));
        // The margin is kept free at both ends: a section of 80 px with a margin of 4 leaves 72,
        // and a heading of 75 px is then 3 px short.
        const int room = header.sectionSize(section) - 2 * margin;
        const int needed = QFontMetrics(shown).horizontalAdvance(text);
        if (needed > room)
            faults << fault(header, window, text, needed - room);
        // Tested apart from the width, because a heading may fit only by being shrunk. With a
        // header font of 10 pt, anything below 7.5 pt is reported.
        if (shown.pointSizeF() < header.font().pointSizeF() * SmallestHeadingShare)
            faults << u"%1 \"%2\": drawn at %3 pt"_s.arg(pathOf(header, window), text)
                          .arg(shown.pointSizeF());
    }
}

// The part of a control that shows something: a frameless label or a check
// box is drawn only as far as its text reaches, a frame's caption is what
// no control may cover.
QRect inkOf(const QWidget& control) {
    // captionRect is in the frame's own coordinates; adding pos() brings it into the parent's, the
    // same as geometry() below.
    if (const auto* frame = qobject_cast<const ui::CaptionFrame*>(&control))
        return frame->captionRect().translated(frame->pos());
    QRect ink = control.geometry();
    int used = ink.width();
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A label with a frame or a picture is drawn over its whole area and keeps its full
        // geometry.
        if (label->frameShape() == QFrame::NoFrame && label->pixmap().isNull()) {
            used = textWidth(*label, label->text());
            alignment = label->alignment();
        }
    } else if (qobject_cast<const QCheckBox*>(&control) ||
               qobject_cast<const QRadioButton*>(&control)) {
        used = textWidth(control, static_cast<const QAbstractButton&>(control).text()) +
               control.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
               control.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    }
    // Text wider than its control is clipped at the edge, so the ink never reaches beyond the
    // control.
    used = std::min(used, ink.width());
    // right() is left + width - 1, hence the + 1. In a control 101 px wide with 40 px of text,
    // centring takes 30 px off the left and 31 off the right, which leaves exactly 40.
    if (alignment & Qt::AlignRight)
        ink.setLeft(ink.right() - used + 1);
    else if (alignment & Qt::AlignHCenter)
        ink.adjust((ink.width() - used) / 2, 0, -(ink.width() - used + 1) / 2, 0);
    else
        ink.setWidth(used);
    return ink;
}

} // namespace

QStringList textsCut(const QWidget& window) {
    QStringList faults;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!shown(*control, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // Wrapped and rich texts break their own lines, so the plain width of the string does
            // not tell whether they are cut.
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
            const int needed = textWidth(*label, label->text());
            if (needed > room)
                faults << fault(*label, window, label->text(), needed - room);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            // The & marks the access key and is not drawn. text() returns a copy, so the button
            // keeps its own.
            int needed = textWidth(*button, button->text().remove(u'&'));
            if (qobject_cast<const QCheckBox*>(button) ||
                qobject_cast<const QRadioButton*>(button)) {
                const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
                const QStyle* style = button->style();
                needed += style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                   : QStyle::PM_ExclusiveIndicatorWidth,
                                             nullptr, button) +
                          style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                   : QStyle::PM_RadioButtonLabelSpacing,
                                             nullptr, button);
            } else {
                needed += 4;
            }
            if (needed > button->width())
                faults << fault(*button, window, button->text(), needed - button->width());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            // The 16 px are added even to an empty title, so the condition below must rule that
            // case out.
            const int needed = textWidth(*group, group->title()) + 16;
            if (!group->title().isEmpty() && needed > group->width())
                faults << fault(*group, window, group->title(), needed - group->width());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            checkHeader(*header, window, faults);
        }
    }
    return faults;
}

QStringList controlsOverlapping(const QWidget& window) {
    // Plain containers and empty labels are left out: the first lie under their contents by
    // design, the second show nothing.
    const auto isControl = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTableView*>(w) ||
               qobject_cast<const QTabBar*>(w) || qobject_cast<const ui::CaptionFrame*>(w) ||
               (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty());
    };
    // Every control in the window's coordinates, whatever frame or page
    // holds it: a tab strip can lie over a field of the window itself.
    std::vector<std::pair<const QWidget*, QRect>> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (isControl(w) && shown(*w, window)) {
            // The ink is in the parent's coordinates, so the mapping starts from the parent;
            // starting from the control would add its position twice.
            const QRect ink = inkOf(*w);
            controls.emplace_back(
                w, QRect(w->parentWidget()->mapTo(&window, ink.topLeft()), ink.size()));
        }
    }
    QStringList faults;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [first, firstInk] = controls[i];
            const auto& [second, secondInk] = controls[j];
            // A control inside another, such as the editor of a combo box, is meant to lie over
            // it.
            if (first->isAncestorOf(second) || second->isAncestorOf(first))
                continue;
            const QRect common = firstInk & secondInk;
            // Borders may share up to 2 px. A common area of 3 by 3 px is reported, one of 2 by 50
            // is not.
            if (common.width() > 2 && common.height() > 2)
                faults << u"%1 over %2"_s.arg(pathOf(*first, window), pathOf(*second, window));
        }
    }
    return faults;
}

} // namespace kadrelo::shell::testing
