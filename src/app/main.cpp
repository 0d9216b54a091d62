// Kadrelo: the case ledger of a licensed-professional office.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(u"Kadrelo"_s);
    QMainWindow window;
    window.setWindowTitle(u"Kadrelo"_s);
    window.setCentralWidget(new QLabel(u"準備中"_s));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
