// SPDX-License-Identifier: MIT
// Starts the program's window as tiko does, in the user's language, and prints what its menu
// and dialog say: the menu's title, then its entries, then the dialog's caption, one a line.
#include "program/Language.h"
#include "settings/SettingsStore.h"
#include "tiko/Options.h"
#include "tiko/Road.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir config; // no user settings are read or written
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    tiko::InstallTranslations(app);
    tiko::SettingsStore store;
    tiko::Road road(store, tiko::Road::LoopStart::ByCaller);
    std::printf("%s\n", qPrintable(road.Tiko_Menu->title()));
    for (const QAction* action : road.Tiko_Menu->actions()) {
        if (!action->isSeparator()) {
            std::printf("%s\n", qPrintable(action->text()));
        }
    }
    road.Form_DblClick();
    std::printf("%s\n", qPrintable(road.options()->windowTitle()));
    return 0;
}
