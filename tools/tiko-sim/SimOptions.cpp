// SPDX-License-Identifier: MIT
#include "SimOptions.h"

#include "CommandLineText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>

namespace tiko {

namespace {

// Turns the simulator's command line into a SimOptions, or into the answer to print instead.
// ParseSimOptions() declares the options, lets the common answers go first, and then has
// Interpret() read the values in a fixed order in which later readers override earlier ones. A bad
// value anywhere below throws an OptionError, which ParseSimOptions() turns into a refusal, so no
// half-read options reach the caller.
struct SliderOption {
    Slider slider;
    const char* name;
};

// Each name must match an option declared in AddOptions(), since ReadSliders() looks it up in the
// parser by this text.
constexpr SliderOption kSliderOptions[] = {
    {Slider::Consistency, "frame-rate"}, {Slider::Speed, "car-speed"},
    {Slider::Distance, "safe-distance"}, {Slider::TrafficN, "traffic-n"},
    {Slider::TrafficS, "traffic-s"},
};

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimOptions)
};

// Carries a message already translated and complete, to be shown to the user as it is.
class OptionError {
  public:
    explicit OptionError(QString message) : message(std::move(message)) {}
    QString message;
};

// Reads an option's value as a number between minimum and maximum, both included. Text that is
// empty, fractional or too large for 64 bits fails the conversion and is refused like a value out
// of range. The range parameter only words the message, so it must agree with the two limits.
qint64 WholeNumber(const QCommandLineParser& parser, const QString& name, qint64 minimum,
                   qint64 maximum, const QString& range) {
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < minimum || value > maximum) {
        const QString message = Text::tr("--%1 must be a whole number %2, not \"%3\"");
        // Filling in all three texts in one call keeps a "%1" typed by the user from being taken
        // for a placeholder.
        throw OptionError(message.arg(name, range, parser.value(name)));
    }
    return value;
}

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Text::tr("Runs the Tiko traffic without a window.\n\n"
                 "Slider positions default to the user's stored settings (5 where none are\n"
                 "stored). With --list-every, prints the cars every N frames as one JSON object\n"
                 "per line:\n"
                 "  {\"frame\":F,\"clock_ms\":C,\n"
                 "   \"north\":{\"first\":..,\"last\":..,\n"
                 "            \"cars\":[{\"index\":k,\"left\":L,\"top\":T,\"visible\":true,\n"
                 "                     \"cell\":c,\"speed\":S},...]},\n"
                 "   \"south\":{...}}\n"
                 "and at the end of every run one summary line."));
    parser.addOptions(HelpAndVersionOptions());
    // An entry with a value name at its end, such as "P", takes a value; "view" has none and is a
    // plain switch.
    parser.addOptions({
        {"frame-rate", Text::tr("Frame Rate slider, 1 (10 ms frames) to 9 (90 ms)."), "P"},
        {"car-speed", Text::tr("Car Speed slider, 1 (slow) to 9 (fast)."), "P"},
        {"safe-distance", Text::tr("Safe Distance slider, 1 (road rage) to 9 (chicken)."), "P"},
        {"traffic-n", Text::tr("Left lane traffic, 0 (busy) to 20 (no cars)."), "L"},
        {"traffic-s", Text::tr("Right lane traffic, 0 (busy) to 20 (no cars)."), "L"},
        {"frames", Text::tr("Stop after N frames; without it, run until interrupted."), "N"},
        {"clock",
         Text::tr("virtual (default with --frames): as fast as possible, repeatable; "
                  "real: in real time."),
         "KIND"},
        {"start-time", Text::tr("Time of day of a virtual run, seconds since midnight (43200)."),
         "SECONDS"},
        {"list-every", Text::tr("Print the cars every N frames."), "N"},
        {"view", Text::tr("Draw the road in the terminal in real time; q or Ctrl-C ends it.")},
    });
}

void ReadSliders(const QCommandLineParser& parser, SimOptions& options) {
    for (const SliderOption& option : kSliderOptions) {
        // A slider not named on the command line keeps the stored position that Interpret() put
        // there first.
        if (parser.isSet(option.name)) {
            const SettingInfo& info = InfoOf(option.slider);
            const QString range = Text::tr("from %1 to %2").arg(info.minimum).arg(info.maximum);
            options.positions.SetPosition(
                option.slider, WholeNumber(parser, option.name, info.minimum, info.maximum, range));
        }
    }
}

void ReadClock(const QCommandLineParser& parser, SimOptions& options) {
    if (parser.isSet("clock")) {
        const QString kind = parser.value("clock");
        if (kind != "virtual" && kind != "real") {
            throw OptionError(Text::tr("--clock must be virtual or real, not \"%1\"").arg(kind));
        }
        // Without --clock, the kind chosen earlier stands: virtual if --frames was given, else the
        // default of SimOptions.
        options.clock = kind == "virtual" ? ClockKind::Virtual : ClockKind::Real;
    }
    if (parser.isSet("start-time")) {
        bool ok = false;
        options.startTime = parser.value("start-time").toDouble(&ok);
        // The conversion accepts "nan" and "inf" as numbers, and a NaN would pass both
        // comparisons, hence the finiteness test. Fractions such as 0.5 are accepted; 86400 is
        // not.
        if (!ok || !std::isfinite(options.startTime) || options.startTime < 0 ||
            options.startTime >= 86400) {
            throw OptionError(Text::tr("--start-time must be seconds from 0 to 86399, not \"%1\"")
                                  .arg(parser.value("start-time")));
        }
    }
}

void ReadView(const QCommandLineParser& parser, const SimSurroundings& surroundings,
              SimOptions& options) {
    options.view = parser.isSet("view");
    if (!options.view) {
        return;
    }
    // Only a virtual clock that was asked for by name is a conflict. One that merely follows from
    // --frames is replaced below, so --view --frames 100 shows 100 frames in real time.
    if (options.clock == ClockKind::Virtual && parser.isSet("clock")) {
        throw OptionError(Text::tr("--view runs in real time and cannot use --clock virtual"));
    }
    if (!surroundings.outputIsTerminal) {
        throw OptionError(Text::tr("--view draws in a terminal, and the output is not one"));
    }
    options.clock = ClockKind::Real;
    options.colour = surroundings.terminalHasColour;
}

// The order matters: stored positions come before the sliders that override them, --frames sets
// the virtual clock before --clock can change it, and the view comes last because it checks and
// then overrides the clock. With --frames 500 --clock real, the run is thus limited to 500 frames
// but in real time.
SimOptions Interpret(const QCommandLineParser& parser, const SimSurroundings& surroundings) {
    SimOptions options;
    options.positions = surroundings.stored;
    ReadSliders(parser, options);
    if (parser.isSet("frames")) {
        options.frames = WholeNumber(parser, "frames", 0, INT64_MAX, Text::tr("of at least 0"));
        options.clock = ClockKind::Virtual;
    }
    if (parser.isSet("list-every")) {
        // Zero is refused here, while --frames accepts it.
        options.listEvery =
            WholeNumber(parser, "list-every", 1, INT64_MAX, Text::tr("of at least 1"));
    }
    ReadClock(parser, options);
    ReadView(parser, surroundings, options);
    return options;
}

} // namespace

ParsedOptions ParseSimOptions(const QStringList& arguments, const SimSurroundings& surroundings) {
    QCommandLineParser parser;
    AddOptions(parser);
    // An answer found here ends the parsing before any value is checked, so a bad slider value
    // beside it is not reported.
    if (const auto answer = CommonAnswer(kSimProgram, parser, arguments)) {
        return {std::nullopt, *answer};
    }
    try {
        // The result holds either options and an empty answer, or no options and the answer to
        // give.
        return {Interpret(parser, surroundings), {}};
    } catch (const OptionError& error) {
        return {std::nullopt, Refusal(kSimProgram, error.message)};
    }
}

} // namespace tiko
