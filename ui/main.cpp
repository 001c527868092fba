#include "Road.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tiko");
    QGuiApplication::setDesktopFileName("org.brenk.Tiko");
    QIcon icon;
    for (const int size : {32, 48, 64, 128, 256}) {
        icon.addFile(QString(":/assets/icon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    tiko::Road road;
    road.ShowCentred();
    return app.exec();
}
