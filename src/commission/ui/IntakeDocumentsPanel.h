// The documents page of an intake line: the documents grid `SiryoList`
// (each row the full path of a file), the path box `eSiryoDir` and the
// buttons "参照" (`cmdSansyo`: pick a file, open it, put its path into the
// box) and "追加" (`cmdSiryoTuika`: add the path in the box as a document
// and write it at once). A click on a path opens the file; a click on the
// mark cell deletes the document or, when it is marked, writes it back.
//
// Files open only when they pass openableDocument, as local files through
// the UI services: an empty path, a missing file, a folder or a program is
// never handed to the desktop.
#pragma once

#include "commission/ui/IntakePanel.h"

class QLineEdit;
class QPushButton;

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo::commission {

class IntakeDocumentsPanel : public IntakePanel {
    Q_OBJECT

public:
    IntakeDocumentsPanel(AppContext& app, IntakeSource source, QWidget* parent = nullptr);

    ui::Grid& grid() const { return *m_grid; }
    QLineEdit& pathBox() const { return *m_pathBox; }

    // "参照" and "追加".
    void cmdSansyo_Click();
    void cmdSiryoTuika_Click();

    enum Column { MarkCol = 0, NumberCol = 1, PathCol = 2, DnoCol = 3, EdaCol = 4 };

protected:
    void fill() override;

private:
    void cellClicked(int row, int col);
    void writeRow(const IntakeLine& intake, int row, RowWrite mode);
    void open(const QString& path);

    ui::Grid* m_grid = nullptr;
    QLineEdit* m_pathBox = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_add = nullptr;
};

} // namespace kadrelo::commission
