// The business-category and business-content combo boxes of a list
// window's condition frame, one controller for both, in three behaviours:
// - Frame: typing picks the first item whose text contains what was typed
//   (no item when none does, or when the text was erased); entering the
//   content box lists the contents of the chosen category and drops one
//   that is not under it any longer.
// - Clearing: every entry into a box empties it (the category empties the
//   content too); typing selects nothing; entering the content box lists
//   the contents of the chosen category, nothing without one.
// - Search: typing only drops the list down; leaving the category with an
//   item chosen lists its contents and sends the focus to them.
// Enter moves on, Up moves back, Delete empties the box.
#pragma once

#include "lists/core/BusinessComboQueries.h"
#include "platform/db/Database.h"

#include <QObject>

class QComboBox;
class QWidget;

namespace kadrelo::lists {

enum class ComboVariant { Frame, Clearing, Search };

struct BusinessCombosDesign {
    ComboVariant variant = ComboVariant::Frame;
    // "全て" (item data 0) first in each list the query gave rows for...
    bool allItem = false;
    // ...the content list included (the search rebuilds its contents
    // without it).
    bool allContents = true;
    // Delete also drops the list down.
    bool dropOnDelete = true;
    // Leaving a box closes its list.
    bool closeOnLeave = false;
};

class BusinessCombos : public QObject {
    Q_OBJECT

public:
    BusinessCombos(const db::Database& db, QComboBox& category, QComboBox& content,
                   BusinessCombosDesign design, QObject* parent = nullptr);

    // Lists the categories shown on screens; no item chosen.
    void fillCategories();
    // No item chosen and no text in either box.
    void clear();

    // Enter in a box (the window's Enter navigation hands it here).
    // `onward` receives the focus when the box lets it go.
    void enter(QComboBox& box, QWidget& onward);
    // Enter in a window's field: from the category to the content, from
    // the content to `afterContent` with its text selected. False when the
    // field is neither box, or is the content and there is no afterContent.
    bool enterFrom(const QWidget& field, QWidget* afterContent);

    // Search: the content box lists the contents of the chosen category.
    // Called when the category box is left with an item chosen.
    void listContentsOfCategory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void categoryEntered();
    void contentEntered();
    void clearingEntered(QComboBox& box);
    void categoryLeft(Qt::FocusReason reason);
    void fill(const QString& sql, QComboBox& box, bool kinds, const db::Params& params = {});
    void typed(QComboBox& box, const QString& text);
    void fillContents(ContentOrder order);
    static void pickContaining(QComboBox& box, const QString& text, int cursor);
    static void emptyBox(QComboBox& box);

    const db::Database& m_db;
    QComboBox& m_category;
    QComboBox& m_content;
    BusinessCombosDesign m_design;
};

} // namespace kadrelo::lists
