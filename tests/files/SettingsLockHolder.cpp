// SPDX-License-Identifier: MIT
// A second program saving the settings file at the same time as the tests: it takes the file's
// lock the way the program does, says "locked" on its standard output, keeps the lock for the
// given milliseconds, then adds a key of its own, [Holder] saved=1, to what it read.
#include "files/ConfigFile.h"
#include "ini/IniText.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE MILLISECONDS\n", argv[0]);
        return 2;
    }
    const int holdMs = QByteArray(argv[2]).toInt();
    const tiko::ConfigWrite written =
        tiko::UpdateConfigFile(QFile::decodeName(argv[1]), [&](const QByteArray& present) {
            std::printf("locked\n");
            std::fflush(stdout);
            QThread::msleep(holdMs);
            return tiko::ConfigEdit{tiko::WithIniValues(present, "Holder", {{"saved", "1"}}), {}};
        });
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(written.reason));
    }
    return written.ok ? 0 : 1;
}
