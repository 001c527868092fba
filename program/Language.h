// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace tiko {

// Loads the program's translations, and Qt's own for its standard texts, for the user's
// language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where there is none, the program speaks
// English, the language of its source texts.
void InstallTranslations(QCoreApplication& app);

} // namespace tiko
