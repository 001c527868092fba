// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tiko {

namespace {

constexpr const char* kProgram = "tiko";

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::CommandLine)
};

// The options QGuiApplication and QApplication take for themselves.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "display",
                                               "geometry",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "title",
                                               "icon",
                                               "name",
                                               "qmljsdebugger",
                                               "visual",
                                               "im",
                                               "inputstyle"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddOptions(QCommandLineParser& parser) {
    // Makes -platform one long option; by default Qt would read it as the short options p, l, a
    // and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Text::tr(
        "A two-lane road seen from above, with cars that drive, queue and leave.\n\n"
        "Double-click the road, or choose Tiko > Tiko Options..., to change how busy each\n"
        "lane is, how fast new cars are, how close they follow and how smoothly they move.\n"
        "The Tiko menu also keeps the window on top and docks it into the top-right\n"
        "corner of the screen. Qt's own options, such as -platform and -display, work too."));
    parser.addOptions({
        {{"h", "help"}, Text::tr("Shows this help and exits.")},
        {"version", Text::tr("Shows the version and exits.")},
    });
    // Known here only so that parsing accepts them. The value name matters: it makes the parser
    // take the next argument along, as in "-platform offscreen", where "offscreen" would otherwise
    // count as an unexpected argument.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The closing full stop is dropped because the sentence adds its own: "Unknown option 'x'."
// becomes "Unknown option 'x'. Try 'tiko --help'." Both texts go in through one arg call, so a %2
// inside the message, which may quote what the user typed, is not replaced.
CommandLine Error(QString message) {
    message = message.trimmed();
    if (message.endsWith('.')) {
        message.chop(1);
    }
    return {false, 2, Text::tr("%1. Try '%2 --help'.").arg(message, QString::fromLatin1(kProgram))};
}

} // namespace

// The order of the checks decides what wins: a parse error comes before help, help before the
// version, and both before a stray argument, so "tiko --help foo" prints the help.
CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    // Unlike process(), parse() neither prints nor exits, which leaves the output and the exit
    // status to the caller.
    if (!parser.parse(arguments)) {
        return Error(parser.errorText());
    }
    if (parser.isSet("help")) {
        const QString text = parser.helpText();
        // Qt's first line names the program as it was started, so it is replaced by one with the
        // fixed name. The rest is kept from its line break on, which separates the two.
        return {false, 0,
                Text::tr("Usage: %1 [options]").arg(kProgram) + text.mid(text.indexOf('\n'))};
    }
    if (parser.isSet("version")) {
        return {false, 0, QStringLiteral("%1 %2").arg(kProgram, kTikoVersion)};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Error(
            Text::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    }
    // The defaults of CommandLine mean run, with status 0 and no message.
    return {};
}

} // namespace tiko
