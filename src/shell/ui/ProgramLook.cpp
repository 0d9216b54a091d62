/*
 * Sets the application-wide icon, style and translator; the icon and style stay in place even when
 * the translation fails to load.
 */
#include "shell/ui/ProgramLook.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

// The desktop's own style, but a password box shows each character as "*".
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QIcon programIcon() {
    QIcon icon;
    // Size 16 reads kadrelo-16.png; QIcon picks the best match for each place it is drawn.
    for (const int size : {16, 32, 48, 256})
        icon.addFile(u":/kadrelo/icons/kadrelo-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

bool installProgramLook(QApplication& application) {
    QApplication::setWindowIcon(programIcon());
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ProgramStyle);
    auto* translator = new QTranslator(&application);
    if (!translator->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Installing does not pass ownership, so the application is the translator's parent and keeps
    // it alive.
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace kadrelo::shell
