// The windows loaded in the main window, by class name: at most one shared
// instance of each class, and numbered further instances ("受託入力 1",
// "受託入力 2", …). It tells work windows from menu screens and pickers, so
// the shell can bring the menu screen back when the last work window
// closes, and it closes everything when the main window closes. It also
// tells a work window when it has become the active one after another.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

class QWidget;

namespace kadrelo::ui {

enum class WindowKind {
    Work,
    Menu,
    // Pickers and the on-screen keyboard: they stay loaded, hidden, after
    // use and never count as open windows.
    Picker,
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    explicit WindowRegistry(QObject* parent = nullptr);

    // The loaded shared instance of the class, or nullptr.
    QWidget* sharedInstance(const QString& className) const;

    // Work windows and menu screens are unloaded when they close (the
    // registry marks them to be deleted on close); pickers live on hidden.
    // Throws std::logic_error when the class's shared instance is loaded.
    void addShared(QWidget* window, const QString& className, WindowKind kind);
    // A further instance of the class, captioned with the title followed by
    // its number. Numbers count per class from 1 and are never reused during
    // the run. Returns the number.
    int addFurther(QWidget* window, const QString& className, WindowKind kind,
                   const QString& title);

    // The loaded windows in the order they were loaded.
    std::vector<QWidget*> loadedWindows() const;
    bool anyWorkWindowOpen() const;

    // The shell's word that the window became the active window of the main
    // window. A work window that takes over from another work window (one
    // that may have closed meanwhile) hears it through
    // WorkWindow::activatedAfterAnother; the same window activated again
    // (after a dialog, the help or another program) and menu screens and
    // pickers do not count. Null and unregistered windows are ignored.
    void noteActivated(QWidget* window);

    // Closes every window, hidden pickers included, without bringing the
    // menu screen back. False when a window refused to close; the windows
    // that did close stay closed.
    bool closeAll();

Q_SIGNALS:
    // A work window has been unloaded and no other work window or menu
    // screen is left: the menu screen is to be shown again. Sent from the
    // event loop after the unloading, never from inside it.
    void menuReturnDue();

private:
    struct Entry {
        QPointer<QWidget> window;
        // The window's address, to find its entry once it is being
        // destroyed and the guarded pointer above already reads null.
        const QObject* identity;
        QString className;
        WindowKind kind;
        bool shared;
    };

    void add(QWidget* window, const QString& className, WindowKind kind, bool shared);
    void forget(const QObject* window);
    void emitMenuReturnIfDue();
    bool anyOpen(WindowKind kind) const;

    std::vector<Entry> m_entries;
    std::map<QString, int> m_furtherCounts;
    // The work window active last, and whether any has been active before.
    QPointer<QWidget> m_activeWork;
    bool m_workActivated = false;
    bool m_closingAll = false;
    bool m_menuCheckPending = false;
};

} // namespace kadrelo::ui
