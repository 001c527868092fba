// SPDX-License-Identifier: MIT
#include "CommandLineText.h"

#include <QCoreApplication>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::CommandLineText)
};

} // namespace

QList<QCommandLineOption> HelpAndVersionOptions() {
    return {{{"h", "help"}, Text::tr("Shows this help and exits.")},
            {"version", Text::tr("Shows the version and exits.")}};
}

QString HelpText(const char* program, const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    // The cut starts at the first line break and keeps it, so only the parser's own usage line is
    // replaced.
    return Text::tr("Usage: %1 [options]").arg(QString::fromLatin1(program)) +
           text.mid(text.indexOf('\n'));
}

QString UsageError(const char* program, QString message) {
    message = message.trimmed();
    // The sentence below adds its own full stop, so "Unknown option 'x'." would otherwise end in
    // two.
    if (message.endsWith('.')) {
        message.chop(1);
    }
    // Filling both places in one call leaves a "%2" within the message untouched.
    return Text::tr("%1. Try '%2 --help'.").arg(message, QString::fromLatin1(program));
}

} // namespace tiko
