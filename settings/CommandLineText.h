// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace tiko {

// What both programs' command lines say the same way.

// -h, --help and --version.
QList<QCommandLineOption> HelpAndVersionOptions();
// The parser's help, with a usage line that names the program rather than the path it was
// started from.
QString HelpText(const char* program, const QCommandLineParser& parser);
// An error as one line that ends by pointing at the help.
QString UsageError(const char* program, QString message);

} // namespace tiko
