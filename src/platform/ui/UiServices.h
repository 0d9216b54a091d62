// Every modal or outside step of the program goes through this one object:
// message, question and wait windows, pickers shown modally, file dialogs,
// opening files and addresses, accessory programs, help. The program uses
// the Qt implementation; tests install ScriptedUiServices, which answers
// from a queue and records what was asked, so no test ever blocks.
#pragma once

#include "platform/os/AccessoryLauncher.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;
class QWidget;

namespace kadrelo::ui {

using os::Accessory;

enum class BoxIcon { None, Information, Warning, Critical, Question };

class UiServices {
public:
    virtual ~UiServices() = default;

    // The program's message window: one text, OK.
    virtual void showAlert(const QString& message) = 0;
    // The question window: true when the first choice is taken; closing the
    // window counts as the second choice.
    virtual bool askYesNo(const QString& question, const QString& firstChoice,
                          const QString& secondChoice) = 0;
    // The wait window: shown until hideWait; a second call replaces the text.
    virtual void showWait(const QString& message) = 0;
    virtual void hideWait() = 0;
    // The progress window of a long step: the caption, "done/total" and a
    // 中止 button (Esc stops too); modal, shown until hideProgress. False
    // once the user has asked to stop.
    virtual bool showProgress(const QString& caption, int done, int total) = 0;
    virtual void hideProgress() = 0;

    // A plain message box (an empty title gives the application title).
    virtual void messageBox(const QString& text, const QString& title, BoxIcon icon) = 0;
    // A plain message box with a Help button (and F1) that opens the help
    // page of the context number without closing the box.
    virtual void messageBoxWithHelp(const QString& text, const QString& title,
                                    int helpContextId) = 0;
    // A plain OK/Cancel box; true for OK.
    virtual bool confirmBox(const QString& text, const QString& title, BoxIcon icon) = 0;

    // Shows a picker or other dialog modally; returns QDialog's result code.
    virtual int execModal(QDialog& dialog) = 0;

    // Empty text when the user cancels. The filter is written as the
    // windows give it (see FileFilters.h).
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;

    // A file with its associated program, a web page or a mailto address.
    virtual bool openUrl(const QUrl& url) = 0;
    // A file on this machine with its associated program; the path is taken
    // as a file name, never as an address.
    virtual bool openLocalFile(const QString& path) = 0;
    virtual bool startAccessory(Accessory accessory) = 0;
    // The help page of a context number.
    virtual void showHelp(int contextId) = 0;
};

} // namespace kadrelo::ui
