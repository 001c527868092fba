// SPDX-License-Identifier: MIT
#include "program/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tiko {

// Tries two catalogues independently, the program's from its resources and Qt's from Qt's own
// folder.
void InstallTranslations(QCoreApplication& app) {
    const QLocale locale;
    // The application as parent keeps the translator alive while it is installed.
    auto* own = new QTranslator(&app);
    if (own->load(locale, "tiko", "_", ":/i18n")) {
        QCoreApplication::installTranslator(own);
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
}

} // namespace tiko
