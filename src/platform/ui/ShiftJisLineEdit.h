// The entry box of the ledger's windows: its maximum length counts bytes of
// the text's Shift-JIS form, as the database fields do. The limit is not
// enforced while the user types, so an input-method composition is never
// cut in the middle; the box is cut to it when the user leaves it, by
// Enter, Up or the loss of the focus.
#pragma once

#include <QLineEdit>

namespace kadrelo::ui {

class ShiftJisLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ShiftJisLineEdit(QWidget* parent = nullptr);

    // 0 means no limit.
    int maxBytes() const { return m_maxBytes; }
    void setMaxBytes(int bytes) { m_maxBytes = bytes; }

    // Cuts the text to the longest leading part that fits the limit, never
    // half a character.
    void cutToMaxBytes();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_maxBytes = 0;
};

// Cuts a box to its maximum length in Shift-JIS bytes; a box without such a
// limit is left alone.
void CutMaxLen(QWidget& box);

} // namespace kadrelo::ui
