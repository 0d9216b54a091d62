// What the two icon menu screens share: six group images, a page of nine
// job cells, the title of the shown group, the description box, the news
// box and the two link images, all placed in twips on a background picture.
// A click on a job closes the screen and opens the job's window; the
// pointer over a job lights it and describes it; F1 and F12 open the help
// of the menu; and at every activation the screen checks for the first
// start of the office. The screens differ in their artwork and layout, in
// how a group click changes the page and in their hidden key.
#pragma once

#include "platform/ui/TwipsGeometry.h"
#include "shell/core/MenuPageState.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QPlainTextEdit;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::shell {

class PictureCell;
class TaskLauncher;

// Places in twips; those of the groups are inside the group panel where the
// screen has one.
struct MenuScreenLayout {
    // The controls' names: the job cells, the title, the association link.
    QString jobName;
    QString titleName;
    QString associationName;
    std::optional<ui::TwipsRect> groupPanel;
    std::array<ui::TwipsRect, MenuGroupCount> groups;
    std::array<ui::TwipsRect, MenuCellCount> jobs;
    ui::TwipsRect title;
    ui::TwipsRect description;
    std::uint32_t descriptionColour;
    ui::TwipsRect news;
    bool newsShown;
    ui::TwipsRect associationLink;
    ui::TwipsRect makerLink;
};

class MenuScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int HelpContextId = 10000;

    MenuStyle style() const { return m_style; }

    // The pictures' clicks and pointer moves, which tests play as well.
    virtual void groupClick(int group) = 0;
    void jobHover(int cell);
    void jobClick(int cell);
    void associationLinkClick();
    void makerLinkClick();

    // The screen's window has become the active child of the main window.
    void activate();

    QString description() const;
    const PictureCell& groupImage(int group) const { return *m_groups.at(group); }
    const PictureCell& jobImage(int cell) const { return *m_jobs.at(cell); }
    const PictureCell& titleImage() const { return *m_title; }

protected:
    MenuScreen(AppContext& app, TaskLauncher& launcher, MenuStyle style,
               const MenuScreenLayout& layout);

    AppContext& app() const { return m_app; }
    TaskLauncher& launcher() const { return m_launcher; }
    PageState state() const;

    void clearDescription();
    void setGroupPicture(int group, bool on);
    void setTitlePicture(int group);
    // The page's job cells in their off pictures (the highlighted one in its
    // on picture), the empty cells hidden.
    void showJobCells(int group, int highlighted);

    // Ctrl and Shift are held with the key.
    virtual void hiddenKey(int key) = 0;
    // A step of the activation before the size is looked at.
    virtual void onActivated() {}

    void keyPressEvent(QKeyEvent* event) override;

private:
    void firstStartCheck();
    void openLink(const QString& address);

    AppContext& m_app;
    TaskLauncher& m_launcher;
    MenuStyle m_style;
    std::array<PictureCell*, MenuGroupCount> m_groups{};
    std::array<PictureCell*, MenuCellCount> m_jobs{};
    PictureCell* m_title = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QPlainTextEdit* m_news = nullptr;
};

} // namespace kadrelo::shell
