// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

namespace tiko {

// What both programs' command lines say the same way.

// What a program says instead of running: its help, its version, or why its command line is
// refused.
struct CommandLineAnswer {
    int exitStatus = 0;
    QString message; // on standard output at status 0, else on standard error
};

// -h, --help and --version.
QList<QCommandLineOption> HelpAndVersionOptions();
// The answers every command line gives alike: to a line that does not parse, to --help and
// --version, and to an argument where none is taken. None when the program is to go on.
std::optional<CommandLineAnswer> CommonAnswer(const char* program, QCommandLineParser& parser,
                                              const QStringList& arguments);
// A refused command line: status 2, and the reason as one line that points at the help.
CommandLineAnswer Refusal(const char* program, QString reason);
// Prints the answer, an error behind the program's name and with its control and invisible
// characters shown escaped ("\n", "\e", "\x07", "\u202e"), since it may echo what the user gave;
// returns the status to end with, 1 when the answer could not be printed.
int Print(const char* program, const CommandLineAnswer& answer);
// Prints a line about something the program goes on without on standard error, its control and
// invisible characters shown escaped.
void Warn(const QString& line);

} // namespace tiko
