// The payment list of a commission line "入金リスト": the slip lines of one
// client that pay one commission line, in a small window of its own beside
// the main window, which its callers fill and show without waiting for it.
// A click on a slip row, or Enter, hides the list and shows that slip in the
// slip window; Esc or the close box unloads it. There is one list: a
// second opening refills the same window.
#pragma once

#include "startup/ui/AppWindow.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo {

class HelpNyukin_frm : public AppWindow {
    Q_OBJECT

public:
    static QString windowClassName() { return QStringLiteral("HelpNyukin_frm"); }

    // The loaded list, or a new one (hidden, not filled) registered as the
    // one instance.
    static HelpNyukin_frm& load(AppContext& app);

    // Replaces the rows with the slip lines of client `aTorCode` that pay
    // line `aUDEda` of commission `aUDno`.
    void init(std::int32_t aUDno, std::int16_t aUDEda, std::int32_t aTorCode);

    QLabel& sKubun() const { return *m_sKubun; }
    ui::Grid& list() const { return *m_list; }

protected:
    QList<ui::Grid*> gridsToCopy() const override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HelpNyukin_frm(AppContext& app);

    void setHeader();
    void openSlip(int row, bool checkNumber);

    QLabel* m_sKubun = nullptr;
    ui::Grid* m_list = nullptr;
};

} // namespace kadrelo
