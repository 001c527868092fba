// SPDX-License-Identifier: MIT
#include "tiko/CommandLine.h"

#include "tiko/QtOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::CommandLine)
};

void AddOptions(QCommandLineParser& parser) {
    // By default the parser takes one dash as a run of one-letter options, so -display would be
    // read as d, i, s and so on and refused as unknown.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Text::tr("A two-lane road seen from above, with cars that drive, queue and leave.\n\n"
                 "Double-click the road, or choose Tiko > Tiko Options..., to change how busy\n"
                 "each lane is, how fast new cars are, how close they follow and how smoothly\n"
                 "they move. The Tiko menu also keeps the window on top and docks it into the\n"
                 "top-right corner of the screen. Qt's own options, such as -platform and\n"
                 "-display, work too."));
    parser.addOptions(HelpAndVersionOptions());
    for (const char* name : kQtOptionsWithValue) {
        // The value name makes the parser take the argument after the option as its value; without
        // it, the :1 of "-display :1" would count as a positional argument.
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

} // namespace

std::optional<CommandLineAnswer> ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // The options have to be declared before the arguments are parsed, since the parser treats an
    // option it was not told of as an error.
    AddOptions(parser);
    return CommonAnswer(kTikoProgram, parser, arguments);
}

} // namespace tiko
