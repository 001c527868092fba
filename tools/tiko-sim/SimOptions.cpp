#include "SimOptions.h"

#include <QCommandLineParser>

namespace tiko {

namespace {

constexpr int kUsageError = 2;

struct SliderOption {
    Slider slider;
    const char* name;
};

constexpr SliderOption kSliderOptions[] = {
    {Slider::Consistency, "frame-rate"}, {Slider::Speed, "car-speed"},
    {Slider::Distance, "safe-distance"}, {Slider::TrafficN, "traffic-n"},
    {Slider::TrafficS, "traffic-s"},
};

class OptionError {
  public:
    explicit OptionError(QString message) : message(std::move(message)) {}
    QString message;
};

std::int64_t WholeNumber(const QCommandLineParser& parser, const QString& name,
                         std::int64_t minimum, std::int64_t maximum, const QString& range) {
    bool ok = false;
    const std::int64_t value = parser.value(name).toLongLong(&ok);
    if (!ok || value < minimum || value > maximum) {
        throw OptionError(QStringLiteral("--%1 must be a whole number %2, not \"%3\"")
                              .arg(name, range, parser.value(name)));
    }
    return value;
}

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Runs the Tiko traffic without a window.\n\n"
        "Slider positions default to the user's stored settings (5 where none are stored).\n"
        "With --list-every, prints the cars every N frames as one JSON object per line:\n"
        "  {\"frame\":F,\"clock_ms\":C,\"north\":{\"first\":..,\"last\":..,\"cars\":[{\"index\":k,"
        "\"left\":L,\"top\":T,\"visible\":true,\"cell\":c,\"speed\":S},...]},\"south\":{...}}\n"
        "and at the end of every run one summary line.");
    parser.addHelpOption();
    parser.addOptions({
        {"frame-rate", "Frame Rate slider, 1 (10 ms frames) to 9 (90 ms).", "P"},
        {"car-speed", "Car Speed slider, 1 (slow) to 9 (fast).", "P"},
        {"safe-distance", "Safe Distance slider, 1 (road rage) to 9 (chicken).", "P"},
        {"traffic-n", "Left lane traffic, 0 (busy) to 20 (no cars).", "L"},
        {"traffic-s", "Right lane traffic, 0 (busy) to 20 (no cars).", "L"},
        {"frames", "Stop after N frames; without it, run until interrupted.", "N"},
        {"clock",
         "virtual (default with --frames): as fast as possible, repeatable; "
         "real: in real time.",
         "KIND"},
        {"start-time", "Time of day of a virtual run, seconds since midnight (43200).", "SECONDS"},
        {"list-every", "Print the cars every N frames.", "N"},
        {"view", "Draw the road in the terminal in real time; q or Ctrl-C ends it."},
    });
}

SimOptions Interpret(const QCommandLineParser& parser, const SliderPositions& stored) {
    SimOptions options;
    options.positions = stored;
    for (const SliderOption& option : kSliderOptions) {
        if (parser.isSet(option.name)) {
            const SettingInfo& info = InfoOf(option.slider);
            const QString range =
                QStringLiteral("from %1 to %2").arg(info.minimum).arg(info.maximum);
            options.positions.SetPosition(
                option.slider, WholeNumber(parser, option.name, info.minimum, info.maximum, range));
        }
    }
    if (parser.isSet("frames")) {
        options.frames = WholeNumber(parser, "frames", 0, INT64_MAX, "of at least 0");
        options.clock = ClockKind::Virtual;
    }
    if (parser.isSet("list-every")) {
        options.listEvery = WholeNumber(parser, "list-every", 1, INT64_MAX, "of at least 1");
    }
    if (parser.isSet("clock")) {
        const QString kind = parser.value("clock");
        if (kind != "virtual" && kind != "real") {
            throw OptionError(
                QStringLiteral("--clock must be virtual or real, not \"%1\"").arg(kind));
        }
        options.clock = kind == "virtual" ? ClockKind::Virtual : ClockKind::Real;
    }
    if (parser.isSet("start-time")) {
        bool ok = false;
        options.startTime = parser.value("start-time").toDouble(&ok);
        if (!ok || options.startTime < 0 || options.startTime >= 86400) {
            throw OptionError(
                QStringLiteral("--start-time must be seconds from 0 to 86399, not \"%1\"")
                    .arg(parser.value("start-time")));
        }
    }
    options.view = parser.isSet("view");
    if (options.view && options.clock == ClockKind::Virtual && parser.isSet("clock")) {
        throw OptionError(
            QStringLiteral("--view runs in real time and cannot use --clock virtual"));
    }
    if (options.view) {
        options.clock = ClockKind::Real;
    }
    return options;
}

} // namespace

ParsedOptions ParseSimOptions(const QStringList& arguments, const SliderPositions& stored) {
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) {
        return {std::nullopt, kUsageError, parser.errorText()};
    }
    if (parser.isSet("help")) {
        return {std::nullopt, 0, parser.helpText()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {std::nullopt, kUsageError,
                QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments()[0])};
    }
    try {
        return {Interpret(parser, stored), 0, {}};
    } catch (const OptionError& error) {
        return {std::nullopt, kUsageError, error.message};
    }
}

} // namespace tiko
