// Both menu screens, every group page, at the scales 1.0 and 0.9, grabbed to
// PNG files in the test program's folder ("menu-pictures/") so the artwork
// can be looked at; each grab must be the screen's size and carry a picture.
#include "ShellFixture.h"

#include "shell/core/MenuJobs.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <tuple>

namespace kadrelo::shell::testing {
namespace {

class MenuPicturesTest : public ShellFixture,
                         public ::testing::WithParamInterface<std::tuple<MenuStyle, int>> {
protected:
    MenuStyle style() const { return std::get<0>(GetParam()); }
    int percent() const { return std::get<1>(GetParam()); }
    QString name() const {
        return u"%1-%2"_s.arg(style() == MenuStyle::Edo ? u"edo"_s : u"modern"_s).arg(percent());
    }
};

int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

TEST_P(MenuPicturesTest, EveryGroupPage) {
    session().gScale = Currency::fromRaw(percent() * 100);
    session().gMenuType = style() == MenuStyle::Edo ? 1 : 0;
    openMainWindow();
    ASSERT_NE(menu(), nullptr);
    const QDir folder(QCoreApplication::applicationDirPath() + u"/menu-pictures"_s);
    ASSERT_TRUE(folder.mkpath(u"."_s));
    const QSize expected(ui::twipsToPixels(12750, percent() / 100.0),
                         ui::twipsToPixels(9000, percent() / 100.0));

    for (int group = 0; group < MenuGroupCount; ++group) {
        menu()->groupClick(group);
        // The first job of the page under the pointer, to show both forms.
        for (int cell = 0; cell < MenuCellCount; ++cell) {
            if (menuJobAt(group, cell)) {
                menu()->jobHover(cell);
                break;
            }
        }
        const QImage image = menu()->grab().toImage();
        EXPECT_EQ(image.size(), expected);
        EXPECT_GT(colourCount(image), 100) << group;
        const QString file = folder.filePath(u"%1-group%2.png"_s.arg(name()).arg(group));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
    main->grab().save(folder.filePath(u"%1-main-window.png"_s.arg(name())));
}

INSTANTIATE_TEST_SUITE_P(StylesAndScales, MenuPicturesTest,
                         ::testing::Combine(::testing::Values(MenuStyle::Edo, MenuStyle::Modern),
                                            ::testing::Values(100, 90)),
                         [](const ::testing::TestParamInfo<std::tuple<MenuStyle, int>>& param) {
                             return std::string(std::get<0>(param.param) == MenuStyle::Edo
                                                    ? "Edo"
                                                    : "Modern") +
                                    std::to_string(std::get<1>(param.param));
                         });

} // namespace
} // namespace kadrelo::shell::testing
