/*
 * Drives a linked pair of combo boxes through an event filter and a textEdited handler: the item
 * data of the chosen category is the parameter of the query that fills the content box. Focus,
 * Delete and typing are routed by the design's variant, while Enter arrives from outside through
 * enter or enterFrom. The boxes themselves hold the state: index -1 means nothing is chosen,
 * whatever text stands in the edit line, and the entry handlers of the content box take item data
 * 0 as no category.
 */
#include "lists/ui/BusinessCombos.h"

#include "platform/ui/ComboData.h"
#include "platform/ui/Navigation.h"
#include "startup/core/CaseLookups.h"
#include "startup/ui/Combos.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

BusinessCombos::BusinessCombos(const db::Database& db, QComboBox& category, QComboBox& content,
                               BusinessCombosDesign design, QObject* parent)
    : QObject(parent), m_db(db), m_category(category), m_content(content), m_design(design) {
    for (QComboBox* box : {&m_category, &m_content}) {
        // Has to come first: a combo box has no line edit until it is editable, so the completer
        // and the connect below would have nothing to work on.
        box->setEditable(true);
        // Typing completes nothing where it is not to choose.
        if (m_design.variant != ComboVariant::Frame)
            box->setCompleter(nullptr);
        box->installEventFilter(this);
        // textEdited reports the user's typing only, so the texts set by emptyBox and
        // pickContaining do not call typed again.
        connect(box->lineEdit(), &QLineEdit::textEdited, this,
                [this, box](const QString& text) { typed(*box, text); });
    }
}

void BusinessCombos::fill(const QString& sql, QComboBox& box, bool kinds,
                          const db::Params& params) {
    if (kinds)
        ComboFillKubun(m_db, sql, box, params);
    else
        ComboFill(m_db, sql, box, params);
    // An empty result gets no 全て item, so a list without rows stays empty. With allContents off,
    // only the category list gets the item.
    const bool allItem = m_design.allItem && (&box == &m_category || m_design.allContents);
    if (allItem && box.count() > 0) {
        box.insertItem(0, u"全て"_s, 0);
        box.setCurrentIndex(-1);
    }
}

void BusinessCombos::fillCategories() {
    fill(categoryComboQuery(), m_category, false);
}

void BusinessCombos::clear() {
    emptyBox(m_category);
    emptyBox(m_content);
}

void BusinessCombos::emptyBox(QComboBox& box) {
    box.setCurrentIndex(-1);
    box.setEditText({});
}

// The first item in list order wins, wherever the text stands in it: with "ab" before "b", typing
// "b" picks "ab". A match replaces the typed text with the item's whole text.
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
        // setEditText leaves the cursor at the end; without this, typing in the middle of a word
        // would jump there after each character.
        box.lineEdit()->setCursorPosition(cursor);
    }
}

void BusinessCombos::typed(QComboBox& box, const QString& text) {
    if (m_design.variant == ComboVariant::Clearing)
        return;
    if (m_design.variant == ComboVariant::Search) {
        box.showPopup();
        return;
    }
    // Read before the refill and the pick, both of which rewrite the edit text and move the
    // cursor.
    const int cursor = box.lineEdit()->cursorPosition();
    if (&box == &m_content)
        fillContents(ContentOrder::ByName);
    pickContaining(box, text, cursor);
}

// Saves the text over the refill and puts it back as text only; no item is chosen by that, so the
// caller still has to match or empty it.
void BusinessCombos::fillContents(ContentOrder order) {
    const QString text = m_content.currentText();
    fill(contentComboQuery(order), m_content, true, {ui::CboData(m_category)});
    m_content.setEditText(text);
}

void BusinessCombos::listContentsOfCategory() {
    fill(contentComboQuery(ContentOrder::ByUse), m_content, true, {ui::CboData(m_category)});
}

void BusinessCombos::clearingEntered(QComboBox& box) {
    emptyBox(box);
    if (&box == &m_category) {
        emptyBox(m_content);
        return;
    }
    // 全て carries 0 too, so choosing it lists no contents here, just as choosing nothing does.
    if (ui::CboData(m_category) == 0) {
        ui::ComboClear(m_content);
        return;
    }
    listContentsOfCategory();
    m_content.showPopup();
}

void BusinessCombos::categoryLeft(Qt::FocusReason reason) {
    // Typed text that matches no item has no category to list, so the focus goes wherever the user
    // sent it.
    if (m_category.currentIndex() < 0)
        return;
    listContentsOfCategory();
    if (reason == Qt::MouseFocusReason) {
        // After the click has given its target the focus, so the click
        // does not act there.
        QTimer::singleShot(0, &m_content, [this] { m_content.setFocus(Qt::OtherFocusReason); });
    } else {
        m_content.setFocus(Qt::OtherFocusReason);
    }
}

void BusinessCombos::categoryEntered() {
    // A box that already has text is left alone; an empty one also empties the content, which
    // belonged to a category no longer shown.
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
    // The item data packs two codes as code * 100 + kubun: 1203 is checked as code 12, kubun 3.
    const std::int32_t content = ui::CboData(m_content);
    if (BNaiyoExists(m_db, category, content / 100, static_cast<std::int16_t>(content % 100)))
        return;
    // The category changed since: its contents replace the one chosen.
    fillContents(ContentOrder::ByName);
    emptyBox(m_content);
    m_content.showPopup();
}

void BusinessCombos::enter(QComboBox& box, QWidget& onward) {
    if (m_design.variant == ComboVariant::Search) {
        box.hidePopup();
        onward.setFocus(Qt::OtherFocusReason);
        return;
    }
    // Unmatched text holds the focus in the category, since the contents depend on it; in the
    // content box the text is dropped and the focus moves on.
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

bool BusinessCombos::enterFrom(const QWidget& field, QWidget* afterContent) {
    if (&field == &m_category) {
        enter(m_category, m_content);
        return true;
    }
    if (&field != &m_content || !afterContent)
        return false;
    enter(m_content, *afterContent);
    // The target may refuse the focus, for instance when disabled; its text is selected only if it
    // took it.
    if (afterContent->hasFocus())
        ui::FocusSelect(*afterContent);
    return true;
}

bool BusinessCombos::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box)
        return false;
    const bool frame = m_design.variant == ComboVariant::Frame;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Coming back from its own list or from another window is no entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (m_design.variant == ComboVariant::Clearing)
            clearingEntered(*box);
        else if (frame && box == &m_category)
            categoryEntered();
        else if (frame)
            contentEntered();
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (m_design.closeOnLeave)
            box->hidePopup();
        if (m_design.variant == ComboVariant::Search && box == &m_category)
            categoryLeft(reason);
        break;
    }
    case QEvent::KeyPress:
        // Returning true keeps the key from the box, which would otherwise delete within the text
        // as well. Focus events return false, so the box still handles them itself.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            emptyBox(*box);
            if (frame && m_design.dropOnDelete)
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
