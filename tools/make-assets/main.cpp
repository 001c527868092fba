// SPDX-License-Identifier: MIT
// Draws Tiko's pictures into a folder: the sprite sheets, the lane templates and the icon in
// every size, and as a scalable picture. The output is the same at every run, so the committed
// assets can be checked.
#include "picture/QtColour.h"
#include "tools/make-assets/CarArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-assets FOLDER\n");
        return 2;
    }
    const QDir out(argv[1]);
    QDir().mkpath(out.path());
    using namespace tiko;
    using namespace tiko::art;
    const QImage north = NorthSheet();
    bool ok = north.save(out.filePath("cars-north.png")) &&
              SouthSheet(north).save(out.filePath("cars-south.png")) &&
              Car(ToQColor(kTemplateColours.north)).save(out.filePath("template-north.png")) &&
              Car(ToQColor(kTemplateColours.south)).save(out.filePath("template-south.png"));
    for (const int size : {32, 48, 64, 128, 256}) {
        ok = ok && Icon(size).save(out.filePath(QString("icon-%1.png").arg(size)));
    }
    const QByteArray scalable = IconSvg();
    QFile svg(out.filePath("icon.svg"));
    ok = ok && svg.open(QIODevice::WriteOnly) && svg.write(scalable) == scalable.size() &&
         svg.flush();
    if (!ok) {
        std::fprintf(stderr, "make-assets: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
