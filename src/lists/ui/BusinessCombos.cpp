#include "lists/ui/BusinessCombos.h"

#include "platform/ui/ComboData.h"
#include "startup/core/CaseLookups.h"
#include "startup/ui/Combos.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kadrelo::lists {

BusinessCombos::BusinessCombos(const db::Database& db, QComboBox& category, QComboBox& content,
                               BusinessCombosDesign design, QObject* parent)
    : QObject(parent), m_db(db), m_category(category), m_content(content), m_design(design) {
    for (QComboBox* box : {&m_category, &m_content}) {
        box->setEditable(true);
        box->installEventFilter(this);
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this, box](const QString& text) { typed(*box, text); });
    }
}

void BusinessCombos::fillCategories() {
    ComboFill(m_db, categoryComboQuery(), m_category);
}

void BusinessCombos::clear() {
    emptyBox(m_category);
    emptyBox(m_content);
}

void BusinessCombos::emptyBox(QComboBox& box) {
    box.setCurrentIndex(-1);
    box.setEditText({});
}

void BusinessCombos::pickContaining(QComboBox& box, const QString& text, int cursor) {
    int found = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < box.count() && found < 0; ++i) {
            if (box.itemText(i).contains(text))
                found = i;
        }
    }
    box.setCurrentIndex(found);
    if (found < 0) {
        // Without a choice the box keeps what was typed.
        box.setEditText(text);
        box.lineEdit()->setCursorPosition(cursor);
    }
}

void BusinessCombos::typed(QComboBox& box, const QString& text) {
    const int cursor = box.lineEdit()->cursorPosition();
    if (&box == &m_content)
        fillContents(ContentOrder::ByName);
    pickContaining(box, text, cursor);
}

void BusinessCombos::fillContents(ContentOrder order) {
    const QString text = m_content.currentText();
    ComboFillKubun(m_db, contentComboQuery(order), m_content, {ui::CboData(m_category)});
    m_content.setEditText(text);
}

void BusinessCombos::categoryEntered() {
    if (!m_category.currentText().isEmpty())
        return;
    clear();
    m_content.hidePopup();
    m_category.showPopup();
}

void BusinessCombos::contentEntered() {
    const std::int32_t category = ui::CboData(m_category);
    if (category == 0) {
        ui::ComboClear(m_content);
        emptyBox(m_content);
        m_content.hidePopup();
        return;
    }
    if (m_content.currentText().isEmpty()) {
        fillContents(ContentOrder::ByUse);
        m_content.showPopup();
        return;
    }
    if (m_content.currentIndex() < 0)
        return;
    const std::int32_t content = ui::CboData(m_content);
    if (BNaiyoExists(m_db, category, content / 100, static_cast<std::int16_t>(content % 100)))
        return;
    // The category changed since: its contents replace the one chosen.
    fillContents(ContentOrder::ByName);
    emptyBox(m_content);
    m_content.showPopup();
}

void BusinessCombos::enter(QComboBox& box, QWidget& onward) {
    const bool unmatched = !box.currentText().isEmpty() && box.currentIndex() < 0;
    if (&box == &m_category && unmatched) {
        box.showPopup();
        return;
    }
    if (box.currentIndex() < 0)
        emptyBox(box);
    box.hidePopup();
    onward.setFocus(Qt::OtherFocusReason);
}

bool BusinessCombos::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (box == &m_category)
            categoryEntered();
        else
            contentEntered();
        break;
    case QEvent::FocusOut:
        if (m_design.closeOnLeave)
            box->hidePopup();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            emptyBox(*box);
            if (m_design.dropOnDelete)
                box->showPopup();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace kadrelo::lists
