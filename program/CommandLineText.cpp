// SPDX-License-Identifier: MIT
#include "program/CommandLineText.h"

#include "generated/Version.h"
#include "program/EscapedText.h"

#include <QCoreApplication>
#include <cstdio>

namespace tiko {

namespace {

// Parses a command line and either answers it or lets the program go on. The answer's status tells
// Print what to do: 0 sends the text to standard output as it stands, anything else sends it
// escaped to standard error. Refusal words every rejection the same way.
constexpr int kUsageErrorStatus = 2;

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::CommandLineText)
};

// The parser's help, with a usage line that names the program rather than the path it was
// started from, and a blank line after it.
QString HelpText(const char* program, const QCommandLineParser& parser) {
    // The parser's own usage line ends at the first line feed; the text is kept from there on.
    const QString text = parser.helpText();
    return Text::tr("Usage: %1 [options]").arg(QString::fromLatin1(program)) + '\n' +
           text.mid(text.indexOf('\n'));
}

} // namespace

QList<QCommandLineOption> HelpAndVersionOptions() {
    return {{{"h", "help"}, Text::tr("Show this help and exit.")},
            {"version", Text::tr("Show the version and exit.")}};
}

std::optional<CommandLineAnswer> CommonAnswer(const char* program, QCommandLineParser& parser,
                                              const QStringList& arguments) {
    if (!parser.parse(arguments)) {
        return Refusal(program, parser.errorText());
    }
    // Help wins over version, and both win over a stray argument.
    if (parser.isSet("help")) {
        return CommandLineAnswer{0, HelpText(program, parser)};
    }
    if (parser.isSet("version")) {
        return CommandLineAnswer{0, QStringLiteral("%1 %2").arg(program, kTikoVersion)};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refusal(
            program,
            Text::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

CommandLineAnswer Refusal(const char* program, QString reason) {
    reason = reason.trimmed();
    // Qt's parser errors end in a full stop: "Unknown option 'x'." would otherwise get a second
    // one.
    if (reason.endsWith('.')) {
        reason.chop(1);
    }
    // One call fills both places, so a "%2" echoed in the reason stays text.
    return {kUsageErrorStatus,
            Text::tr("%1. Try '%2 --help'.").arg(reason, QString::fromLatin1(program))};
}

void Warn(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(WithControlsEscaped(line)));
}

int Print(const char* program, const CommandLineAnswer& answer) {
    const QString message = answer.message.trimmed();
    std::FILE* stream = answer.exitStatus == 0 ? stdout : stderr;
    if (answer.exitStatus == 0) {
        std::fprintf(stream, "%s\n", qPrintable(message));
    } else {
        std::fprintf(stream, "%s: %s\n", program, qPrintable(WithControlsEscaped(message)));
    }
    // A full disk may show only when the buffer is flushed.
    return std::fflush(stream) == 0 ? answer.exitStatus : 1;
}

} // namespace tiko
