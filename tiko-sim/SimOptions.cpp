// SPDX-License-Identifier: MIT
#include "tiko-sim/SimOptions.h"

#include "program/CommandLineText.h"
#include "settings/ParameterDerivation.h"
#include "tiko-sim/diagram/PictureFile.h"
#include "tiko-sim/movie/MovieFormat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace tiko {

namespace {

// What --sweep can sweep, in the order the help names them: both lanes' traffic together, then
// each slider by its option's name.
constexpr const char* kBothLanes = "traffic";
// SweepNamed searches this list by option name and lists it in this order when it refuses a name.
constexpr Slider kSweepable[] = {Slider::TrafficN, Slider::TrafficS, Slider::Speed,
                                 Slider::Distance, Slider::Consistency};

// Bounds --threads and also the default taken from the number of cores.
constexpr int kMostThreads = 256;
// Small enough that a repeat count fits an int and can be subtracted from the largest seed in
// Repeats.
constexpr int kMostRepeats = 10000;
// A road of 472 pixels eight times as large is taller than any screen.
constexpr int kLargestMovieScale = 8;

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::SimOptions)
};

// The help of a slider's option, with its range, and where the help shows them the parameter at
// the range's ends.
QString SliderHelp(const SliderRecord& record) {
    // QString::arg fills the lowest numbered marker left, so these two calls take %1 and %2 and
    // leave any higher ones for the calls below.
    QString help = SliderText(record.help).arg(record.minimum).arg(record.maximum);
    // The marker is looked for in the untranslated text. Without the test, a help text with no %3
    // would get arguments it has no place for, and derive would be called for sliders that are not
    // of the Parameter kind.
    if (record.kind == SliderKind::Parameter &&
        QLatin1String(record.help).contains(QLatin1String("%3"))) {
        // With %1 and %2 gone, the first call fills %3 with the parameter at the minimum and the
        // second fills %4 with the one at the maximum.
        help = help.arg(record.derive(record.minimum)).arg(record.derive(record.maximum));
    }
    return help;
}

// Carries a refusal from any depth of the reading functions up to ParseSimOptions, which catches
// it and turns the message into an answer. It does not derive from std::exception, so a handler
// for that type would not catch it.
class OptionError {
  public:
    explicit OptionError(QString message) : message(std::move(message)) {}
    QString message;
};

// Reads an option's value as a decimal number within both bounds, inclusive, or throws. The range
// text goes only into the message, so a caller that changes a bound must change its words too.
qint64 WholeNumber(const QCommandLineParser& parser, const QString& name, qint64 minimum,
                   qint64 maximum, const QString& range) {
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    // A failed conversion yields 0, which lies within the range of options that start at 0.
    // Without the ok test, "--frames abc" would count as 0 frames.
    if (!ok || value < minimum || value > maximum) {
        const QString message = Text::tr("--%1 must be a whole number %2, not \"%3\"");
        // All three texts are filled in one pass, so a "%1" typed by the user is shown as typed.
        throw OptionError(message.arg(name, range, parser.value(name)));
    }
    return value;
}

// Declares the options before any argument is parsed. An entry with a value name, such as "N",
// takes a value, and one without is a flag; RefuseRepeatedValues relies on that difference.
void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(Text::tr(
        "Runs the Tiko traffic without a window.\n\n"
        "Run alone in a terminal, or with none of --frames, --list-every, --plot and\n"
        "--clock, it draws the road there as --view does. A run into a pipe or a file\n"
        "needs an end (--frames) or a listing (--list-every). Slider positions default to\n"
        "the user's stored settings (5 where none are stored), or with --defaults to 5.\n"
        "With --list-every, it prints the cars every N frames as one JSON object per\n"
        "line. At the end of every run it prints a summary of the traffic: a table on a\n"
        "terminal, else one JSON line. A run with an end that a signal cuts short ends\n"
        "with 128 + the signal's number. man tiko-sim explains every field and its unit."));
    parser.addOptions(HelpAndVersionOptions());
    // The slider options come from the same table that ReadSliders walks, so a slider added to the
    // table is both offered and read without a change here.
    for (const SliderRecord& record : kSliders) {
        parser.addOption({record.option, SliderHelp(record),
                          record.kind == SliderKind::TrafficLevel ? "L" : "P"});
    }
    parser.addOptions({
        {"defaults", Text::tr("Take the sliders the command line does not set from their "
                              "defaults, not from the stored settings.")},
        {"frames", Text::tr("Stop after N frames; without it, run until interrupted."), "N"},
        {"clock",
         Text::tr("virtual (the default with --frames): as fast as possible, repeatable; "
                  "real (the default without --frames): in real time."),
         "KIND"},
        {"start-time",
         Text::tr("Time of day at the start of a virtual run, in seconds since midnight; "
                  "43200 (noon) by default. It seeds the traffic's random draws."),
         "SECONDS"},
        {"seed",
         Text::tr("Which stream of random draws the traffic takes, from 0 to 4294967295; 0, the "
                  "window's own, by default."),
         "N"},
        {"list-every", Text::tr("Print the cars every N frames."), "N"},
        {"view", Text::tr("Draw the road in the terminal in real time; its keys pause it and move "
                          "the sliders (? shows them), q or Ctrl-C ends it.")},
        {"plot",
         Text::tr("Draw the run's time-space diagram into FILE, a .png or .svg picture; "
                  "needs --frames. A run longer than a minute is drawn over its last minute."),
         "FILE"},
        {"plot-from",
         Text::tr("Draw the diagram from this second of the run on (0: from its start)."),
         "SECONDS"},
        {"plot-to", Text::tr("Draw the diagram up to this second of the run."), "SECONDS"},
        {"trips",
         Text::tr("Write each car's trip into FILE as comma-separated values, one row per car as "
                  "it leaves: entry, exit, travel time, delay, time following."),
         "FILE"},
        {"series",
         Text::tr("Write the traffic over time into FILE as comma-separated values, one row per "
                  "interval and lane: density, flow, speed, cars in and out."),
         "FILE"},
        {"interval", Text::tr("The length of --series' intervals; 60 seconds by default."),
         "SECONDS"},
        {"movie",
         Text::tr("Film the road into FILE as the window shows it, a movie of the kind its "
                  "name ends in: %1; needs --frames. A run longer than a minute is filmed over "
                  "its last minute.")
             .arg(KnownMovieNames()),
         "FILE"},
        {"movie-from", Text::tr("Film from this second of the run on (0: from its start)."),
         "SECONDS"},
        {"movie-to", Text::tr("Film up to this second of the run."), "SECONDS"},
        {"movie-speed",
         Text::tr("Film every K-th frame, each shown as long as a frame lasts, so that the "
                  "movie runs K times as fast; 1 by default."),
         "K"},
        {"movie-scale",
         Text::tr("Enlarge the movie's road N times, each pixel a square of N x N; from 1 to "
                  "%1, 1 by default.")
             .arg(kLargestMovieScale),
         "N"},
        {"sweep",
         Text::tr("Run once at each position of SETTING, side by side, and print one row of "
                  "figures per run and lane: traffic (both lanes), traffic-n, traffic-s, "
                  "car-speed, safe-distance or frame-rate; SETTING=FROM..TO sweeps part of its "
                  "range. Needs --frames; with --plot, draws the fundamental diagram."),
         "SETTING"},
        {"repeat",
         Text::tr("Run each position of a sweep N times, with the seeds from --seed on, and print "
                  "each figure's mean and 95% confidence interval."),
         "N"},
        {"threads", Text::tr("Runs of a sweep at a time; one per core by default."), "N"},
        {"quiet", Text::tr("Show no progress on standard error.")},
    });
}

// Sets the sliders named on the command line and marks where they came from. The others keep their
// position and source, which lets TakeStoredPositions fill them in later.
void ReadSliders(const QCommandLineParser& parser, SimOptions& options) {
    for (const SliderRecord& record : kSliders) {
        if (parser.isSet(record.option)) {
            const QString range = Text::tr("from %1 to %2").arg(record.minimum).arg(record.maximum);
            options.positions.SetPosition(
                record.slider,
                WholeNumber(parser, record.option, record.minimum, record.maximum, range));
            // The sources are indexed by the slider's enum value. Without this mark,
            // TakeStoredPositions would overwrite the position the user typed with the stored one.
            options.sources[static_cast<std::size_t>(record.slider)] = PositionSource::CommandLine;
        }
    }
}

// Runs after Interpret has let --frames choose the virtual clock, so an explicit --clock real
// still wins, and before the view, plot and movie are read, as they test the clock.
void ReadClock(const QCommandLineParser& parser, SimOptions& options) {
    if (parser.isSet("clock")) {
        const QString kind = parser.value("clock");
        if (kind != "virtual" && kind != "real") {
            throw OptionError(Text::tr("--clock must be virtual or real, not \"%1\"").arg(kind));
        }
        options.clock = kind == "virtual" ? ClockKind::Virtual : ClockKind::Real;
    }
    if (parser.isSet("start-time")) {
        bool ok = false;
        options.startTime = parser.value("start-time").toDouble(&ok);
        if (!ok || !std::isfinite(options.startTime) || options.startTime < 0 ||
            options.startTime >= 86400) {
            throw OptionError(Text::tr("--start-time must be seconds from 0 to 86399, not \"%1\"")
                                  .arg(parser.value("start-time")));
        }
    }
    if (parser.isSet("seed")) {
        // The value is read in 64 bits and checked against the 32-bit limit first, so the cast
        // drops nothing: 4294967296 is refused and does not wrap to 0.
        options.seed = static_cast<std::uint32_t>(
            WholeNumber(parser, "seed", 0, UINT32_MAX, Text::tr("from 0 to %1").arg(UINT32_MAX)));
    }
}

// A user who types just the program's name on a terminal wants to see the traffic; so does one
// who asks for nothing that ends the run or prints it.
bool ViewWanted(const QCommandLineParser& parser, const SimSurroundings& surroundings) {
    // An explicit --view is taken at its word even beside --frames or into a pipe; ReadView then
    // refuses the combinations that cannot work.
    if (parser.isSet("view")) {
        return true;
    }
    // Options missing from this list do not stop the view: with only --trips on a terminal, the
    // road is drawn while the trips are recorded.
    for (const char* option : {"frames", "list-every", "plot", "clock", "sweep"}) {
        if (parser.isSet(option)) {
            return false;
        }
    }
    // Into a pipe or a file the answer is no, and Interpret then refuses the run unless something
    // gives it an end or a listing.
    return surroundings.outputIsTerminal;
}

void ReadView(const QCommandLineParser& parser, const SimSurroundings& surroundings,
              SimOptions& options) {
    options.view = ViewWanted(parser, surroundings);
    if (!options.view) {
        return;
    }
    // The clock may be virtual merely because --frames was given, as in "--view --frames 500",
    // which is allowed. Only a --clock virtual that the user typed contradicts the view.
    if (options.clock == ClockKind::Virtual && parser.isSet("clock")) {
        throw OptionError(Text::tr("--view runs in real time and cannot use --clock virtual"));
    }
    // Reached only through an explicit --view, since ViewWanted otherwise says yes just for a
    // terminal.
    if (!surroundings.outputIsTerminal) {
        throw OptionError(Text::tr("--view draws in a terminal, and the output is not one"));
    }
    // Such a terminal could only show frame after frame scrolling past, some twenty a second.
    if (!surroundings.terminal.movesCursor) {
        throw OptionError(Text::tr("the road is redrawn in place, which a terminal that cannot "
                                   "move its cursor (TERM dumb or unset) cannot show; run with "
                                   "--frames N for a summary instead"));
    }
    // Replaces the virtual clock that --frames may have chosen. The checks in ReadPlot and
    // ReadMovie depend on this: they refuse the view by finding the real clock.
    options.clock = ClockKind::Real;
    options.colours = surroundings.terminal.colours;
}

// Seconds of the run's clock, from its start.
std::optional<double> Second(const QCommandLineParser& parser, const QString& name) {
    // An option left out stays distinct from one given as 0, which is a valid start of a stretch.
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    bool ok = false;
    const double seconds = parser.value(name).toDouble(&ok);
    // The finite test refuses "nan", which would pass the comparison with 0, and "inf", which no
    // run reaches.
    if (!ok || !std::isfinite(seconds) || seconds < 0) {
        throw OptionError(Text::tr("--%1 must be a number of seconds of at least 0, not \"%2\"")
                              .arg(name, parser.value(name)));
    }
    return seconds;
}

void ReadPlotStretch(const QCommandLineParser& parser, SimOptions& options) {
    options.plotFrom = Second(parser, "plot-from");
    options.plotTo = Second(parser, "plot-to");
    // Tests options.plot and not the parser, so ReadPlot has to store the path before it calls
    // this.
    if ((options.plotFrom || options.plotTo) && !options.plot) {
        throw OptionError(
            Text::tr("--%1 chooses what --plot draws and needs it")
                .arg(options.plotFrom ? QStringLiteral("plot-from") : QStringLiteral("plot-to")));
    }
    // Equal ends are refused too: from 30 to 30 there is no time to draw.
    if (options.plotFrom && options.plotTo && *options.plotTo <= *options.plotFrom) {
        throw OptionError(Text::tr("--plot-to must be later than --plot-from"));
    }
}

// The diagram's time axis is the run's length, known before it starts only for a number of frames
// on the virtual clock.
void ReadPlot(const QCommandLineParser& parser, SimOptions& options) {
    // The stretch is read even without a plot, so that a lone --plot-from or --plot-to is refused
    // and not silently ignored.
    if (!parser.isSet("plot")) {
        ReadPlotStretch(parser, options);
        return;
    }
    const QString path = parser.value("plot");
    if (!PlotFormatOf(path)) {
        throw OptionError(Text::tr("--plot writes a .png or .svg file, not \"%1\"").arg(path));
    }
    // A name that is only the extension would make a hidden file.
    if (QFileInfo(path).completeBaseName().isEmpty()) {
        throw OptionError(
            Text::tr("--plot needs a file name before the extension, not \"%1\"").arg(path));
    }
    if (!options.frames) {
        throw OptionError(Text::tr("--plot needs --frames: the run's length is the diagram's "
                                   "time axis"));
    }
    // With --frames given, the clock is real here only through --clock real or the view, the two
    // things the message names.
    if (options.clock == ClockKind::Real) {
        throw OptionError(Text::tr("--plot draws runs on the virtual clock and cannot be used "
                                   "with --clock real or --view"));
    }
    // Stored only after the checks above, and before ReadPlotStretch, which takes a missing path
    // to mean that no plot was asked for.
    options.plot = path;
    ReadPlotStretch(parser, options);
}

// How the movie films: its stretch, its speed and its scale, each only with a movie to film.
void ReadMovieManner(const QCommandLineParser& parser, SimOptions& options) {
    // Comes before any value is read, so a manner option without a movie is refused for that
    // reason even when its value is wrong as well.
    for (const char* option : {"movie-from", "movie-to", "movie-speed", "movie-scale"}) {
        if (parser.isSet(option) && !options.movie) {
            throw OptionError(
                Text::tr("--%1 says how --movie films and needs it").arg(QLatin1String(option)));
        }
    }
    options.movieFrom = Second(parser, "movie-from");
    options.movieTo = Second(parser, "movie-to");
    // As with the plot, equal ends would leave nothing to film. Neither end is compared with the
    // length of the run here.
    if (options.movieFrom && options.movieTo && *options.movieTo <= *options.movieFrom) {
        throw OptionError(Text::tr("--movie-to must be later than --movie-from"));
    }
    if (parser.isSet("movie-speed")) {
        options.movieSpeed =
            WholeNumber(parser, "movie-speed", 1, INT64_MAX, Text::tr("of at least 1"));
    }
    if (parser.isSet("movie-scale")) {
        // The cast to int loses nothing, as the value has already been held between 1 and
        // kLargestMovieScale.
        options.movieScale =
            static_cast<int>(WholeNumber(parser, "movie-scale", 1, kLargestMovieScale,
                                         Text::tr("from 1 to %1").arg(kLargestMovieScale)));
    }
}

// The stretch filmed is known before the run only for a number of frames on the virtual clock,
// whose frames all last the same.
void ReadMovie(const QCommandLineParser& parser, SimOptions& options) {
    // Without a movie the manner is still read, to refuse options such as --movie-speed that would
    // have no effect.
    if (!parser.isSet("movie")) {
        ReadMovieManner(parser, options);
        return;
    }
    const QString path = parser.value("movie");
    if (!MovieFormatOf(path)) {
        throw OptionError(
            Text::tr("--movie films into a file whose name ends in one of %1, not \"%2\"")
                .arg(KnownMovieNames(), path));
    }
    // A name that is only the extension would make a hidden file.
    if (QFileInfo(path).completeBaseName().isEmpty()) {
        throw OptionError(
            Text::tr("--movie needs a file name before the extension, not \"%1\"").arg(path));
    }
    if (!options.frames) {
        throw OptionError(Text::tr("--movie needs --frames, so that the stretch it films is "
                                   "known before the run"));
    }
    // Covers the view as well, because ReadView has already switched the clock to real for it.
    if (options.clock == ClockKind::Real) {
        throw OptionError(Text::tr("--movie films runs on the virtual clock and cannot be used "
                                   "with --clock real or --view"));
    }
    // Asks the parser, since ReadSweep runs after this and options.sweep is not filled in yet.
    if (parser.isSet("sweep")) {
        throw OptionError(Text::tr("--movie films a single run and cannot be used with --sweep"));
    }
    // ReadMovieManner refuses its options while this is unset, so the path has to be stored first.
    options.movie = path;
    ReadMovieManner(parser, options);
}

// A file written as the run goes, besides the output; not the file another option writes.
std::optional<QString> FileOf(const QCommandLineParser& parser, const QString& name,
                              QStringList& taken) {
    if (!parser.isSet(name)) {
        return std::nullopt;
    }
    const QString path = parser.value(name);
    // Paths are compared in absolute form, so that run from /tmp, "a.csv" and "/tmp/a.csv" count
    // as one file. Symbolic links are not followed: two links to one file pass as different.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || taken.contains(absolute)) {
        throw OptionError(Text::tr("--%1 needs a file of its own, not \"%2\"").arg(name, path));
    }
    // Recorded for the next call, which is how --series is refused the file that --trips writes.
    // The path returned stays as the user typed it.
    taken << absolute;
    return path;
}

// Each car's trip and the series are a single run's, written as it goes.
void ReadRecords(const QCommandLineParser& parser, SimOptions& options) {
    // Starts with the files of the plot and the movie, so both must have been read before. Writing
    // a record into either would destroy one of the two.
    QStringList taken;
    for (const std::optional<QString>& picture : {options.plot, options.movie}) {
        if (picture) {
            taken << QFileInfo(*picture).absoluteFilePath();
        }
    }
    // When both options name the same file, --trips gets it and the message names --series,
    // because it is read second.
    options.trips = FileOf(parser, "trips", taken);
    options.series = FileOf(parser, "series", taken);
    if (parser.isSet("interval")) {
        if (!options.series) {
            throw OptionError(Text::tr("--interval is the length of --series' intervals and "
                                       "needs --series"));
        }
        bool ok = false;
        options.intervalSeconds = parser.value("interval").toDouble(&ok);
        // An interval of 0 would never move the series forward. "nan" passes the comparison with 0
        // and is refused by the finite test.
        if (!ok || !std::isfinite(options.intervalSeconds) || options.intervalSeconds <= 0) {
            throw OptionError(Text::tr("--interval must be a number of seconds above 0, not "
                                       "\"%1\"")
                                  .arg(parser.value("interval")));
        }
    }
}

// The whole range of what the name sweeps.
Sweep SweepNamed(const QString& name) {
    const auto whole = [](Slider slider, bool bothLanes) {
        return Sweep{slider, bothLanes, RecordOf(slider).minimum, RecordOf(slider).maximum};
    };
    // A sweep holds a single slider, so both lanes are expressed as the north one with the flag
    // set. ReadSweepRange consequently checks a range for "traffic" against the north slider's
    // limits.
    if (name == kBothLanes) {
        return whole(TrafficSliderOf(Lane::North), true);
    }
    // The names are gathered while searching, so the list is complete exactly when nothing matched
    // and the message needs it.
    QStringList names{kBothLanes};
    for (const Slider slider : kSweepable) {
        if (name == RecordOf(slider).option) {
            return whole(slider, false);
        }
        names << RecordOf(slider).option;
    }
    throw OptionError(Text::tr("--sweep sweeps one of %1, not \"%2\"")
                          .arg(names.join(QStringLiteral(", ")), name));
}

// FROM..TO, within the slider's range.
void ReadSweepRange(const QString& range, Sweep& sweep) {
    const SliderRecord& record = RecordOf(sweep.slider);
    // "2..8" splits into two ends, while "5" gives one and "1..2..3" gives three. With any count
    // but two, both flags stay false and the refusal below covers it.
    const QStringList ends = range.split(QStringLiteral(".."));
    bool fromOk = false;
    bool toOk = false;
    const int from = ends.size() == 2 ? ends[0].toInt(&fromOk) : 0;
    const int to = ends.size() == 2 ? ends[1].toInt(&toOk) : 0;
    // Three comparisons hold both ends within the limits, since from <= to bounds the other side
    // of each. Equal ends are allowed: "5..5" sweeps a single position.
    if (!fromOk || !toOk || from < record.minimum || to > record.maximum || from > to) {
        throw OptionError(Text::tr("--sweep needs a range FROM..TO from %1 to %2, not \"%3\"")
                              .arg(record.minimum)
                              .arg(record.maximum)
                              .arg(range));
    }
    sweep.from = from;
    sweep.to = to;
}

// A sweep sets its sliders itself, runs on the virtual clock for a number of frames, and prints
// rows instead of listings.
void CheckSweepCompanions(const QCommandLineParser& parser, const SimOptions& options,
                          const Sweep& sweep) {
    // A swept slider would take its values from the sweep and ignore the one typed, so the two
    // together are refused. For the message, section cuts "traffic=2..8" down to "traffic".
    for (const SliderRecord& record : kSliders) {
        if (sweep.Sweeps(record.slider) && parser.isSet(record.option)) {
            throw OptionError(Text::tr("--sweep %1 sets --%2 itself; leave --%2 out")
                                  .arg(parser.value("sweep").section('=', 0, 0), record.option));
        }
    }
    if (!options.frames) {
        throw OptionError(Text::tr("--sweep needs --frames, the length of each run"));
    }
    // ViewWanted treats --sweep as a reason not to draw, so the view is on here only when --view
    // was typed.
    if (options.clock == ClockKind::Real || options.view) {
        throw OptionError(Text::tr("--sweep runs on the virtual clock and cannot be used with "
                                   "--clock real or --view"));
    }
    // 0 stands for no listing; --list-every itself accepts nothing below 1.
    if (options.listEvery > 0) {
        throw OptionError(Text::tr("--sweep prints rows of figures and cannot be used with "
                                   "--list-every"));
    }
    if (options.plotFrom || options.plotTo) {
        throw OptionError(Text::tr("--sweep draws the fundamental diagram of all its runs, not "
                                   "a stretch of one; leave out --plot-from and --plot-to"));
    }
    if (options.trips || options.series) {
        throw OptionError(
            Text::tr("--%1 records a single run, and a sweep makes many; run the "
                     "one you want alone")
                .arg(options.trips ? QStringLiteral("trips") : QStringLiteral("series")));
    }
}

// Each position's runs take the seeds from --seed on.
int Repeats(const QCommandLineParser& parser, const SimOptions& options) {
    // Without the option, a position is run once, with the seed as given.
    if (!parser.isSet("repeat")) {
        return 1;
    }
    const auto repeat = static_cast<int>(
        WholeNumber(parser, "repeat", 1, kMostRepeats, Text::tr("from 1 to %1").arg(kMostRepeats)));
    // The last run uses seed + repeat - 1, and that sum could wrap in 32 bits, so the limit is
    // lowered instead. From seed 4294967290, 6 runs end exactly at 4294967295 and pass, while 7
    // lower the limit to 4294967289 and are refused.
    if (options.seed > UINT32_MAX - static_cast<std::uint32_t>(repeat - 1)) {
        throw OptionError(Text::tr("--repeat %1 from --seed %2 would need seeds beyond %3")
                              .arg(repeat)
                              .arg(options.seed)
                              .arg(UINT32_MAX));
    }
    return repeat;
}

void ReadSweep(const QCommandLineParser& parser, const SimSurroundings& surroundings,
               SimOptions& options) {
    // --threads and --repeat mean nothing for a single run, so they are refused here and not
    // dropped unnoticed.
    if (!parser.isSet("sweep")) {
        if (parser.isSet("threads")) {
            throw OptionError(Text::tr("--threads says how many runs of a sweep go side by "
                                       "side, and needs --sweep"));
        }
        if (parser.isSet("repeat")) {
            throw OptionError(Text::tr("--repeat runs each position of a sweep again and needs "
                                       "--sweep; sweep a single position as traffic=5..5"));
        }
        return;
    }
    const QString value = parser.value("sweep");
    Sweep sweep = SweepNamed(value.section('=', 0, 0));
    // Without "=", the sweep keeps the whole range from SweepNamed. With it, everything after the
    // first "=" is the range, so "traffic=" passes on an empty text, which ReadSweepRange refuses.
    if (value.contains('=')) {
        ReadSweepRange(value.section('=', 1), sweep);
    }
    // The sweep is handed over separately because it enters the options only once it has passed
    // these checks.
    CheckSweepCompanions(parser, options, sweep);
    options.sweep = sweep;
    // Needs options.seed, which ReadClock has set by now.
    options.repeat = Repeats(parser, options);
    // A number the user typed is refused when out of range, but the core count is quietly fitted:
    // 0 cores become 1 thread, and 300 become 256.
    options.threads =
        parser.isSet("threads")
            ? static_cast<int>(WholeNumber(parser, "threads", 1, kMostThreads,
                                           Text::tr("from 1 to %1").arg(kMostThreads)))
            : std::clamp(surroundings.cores, 1, kMostThreads);
}

// Two values of one option cannot both hold, and the parser would silently keep the last one. A
// flag given twice means what it means once.
void RefuseRepeatedValues(const QCommandLineParser& parser) {
    // optionNames holds a name as often as it was given, and a flag has no values. So "--quiet
    // --quiet" passes, while "--frames 5 --frames 9" is refused, as is the same value given twice.
    const QStringList given = parser.optionNames();
    for (const QString& name : given) {
        if (given.count(name) > 1 && !parser.values(name).isEmpty()) {
            throw OptionError(Text::tr("--%1 can be given only once").arg(name));
        }
    }
}

// Builds the options in an order that matters: later steps test what earlier ones stored, such as
// the clock, the plot and the movie. A step moved up would check values that are not there yet.
SimOptions Interpret(const QCommandLineParser& parser, const SimSurroundings& surroundings) {
    // Comes first, because every later parser.value call would return just the last of several
    // values.
    RefuseRepeatedValues(parser);
    SimOptions options;
    options.defaults = parser.isSet("defaults");
    ReadSliders(parser, options);
    if (parser.isSet("frames")) {
        options.frames = WholeNumber(parser, "frames", 0, INT64_MAX, Text::tr("of at least 0"));
        // A run with a known length defaults to the virtual clock. ReadClock comes later and may
        // still choose the real one.
        options.clock = ClockKind::Virtual;
    }
    if (parser.isSet("list-every")) {
        options.listEvery =
            WholeNumber(parser, "list-every", 1, INT64_MAX, Text::tr("of at least 1"));
    }
    ReadClock(parser, options);
    // May turn the clock to real, so it has to stand between ReadClock and the plot and movie,
    // which need the final clock.
    ReadView(parser, surroundings, options);
    ReadPlot(parser, options);
    ReadMovie(parser, options);
    ReadRecords(parser, options);
    // Stands last among the readers because a sweep is checked against nearly all of them: frames,
    // clock, view, listing, plot stretch, trips and series.
    ReadSweep(parser, surroundings, options);
    // Without an end, a listing or the view, a run would go on in silence until interrupted.
    if (!options.frames && options.listEvery == 0 && !options.view) {
        throw OptionError(Text::tr("a run without --frames goes on until it is interrupted: give "
                                   "it an end with --frames N, or follow it with --list-every N"));
    }
    // Follows standard output, where the summary goes: a table on a terminal, JSON when
    // redirected.
    options.summaryForPeople = surroundings.outputIsTerminal;
    // Follows standard error instead, so progress still shows when the output is redirected into a
    // file.
    options.progress = surroundings.errorIsTerminal && !parser.isSet("quiet");
    return options;
}

} // namespace

RunPlan SimOptions::Plan() const {
    // The members are filled by position, so this order must match their declaration in RunPlan.
    // The empty braces hold the place of the parameters, which the next line derives.
    RunPlan plan{positions, {}, frames, clock, startTime, seed};
    // Uses the positions as they are now, so stored positions have to be taken over before the
    // plan is made, or the parameters would belong to the old ones.
    DeriveAllParameters(positions, plan.parameters);
    return plan;
}

RunSetup SimOptions::Setup() const {
    RunSetup setup{.positions = positions, .sources = sources, .seed = seed, .frames = frames};
    // On the real clock the start time is not passed on, even if --start-time was given.
    if (clock == ClockKind::Virtual) {
        setup.virtualStartSeconds = startTime;
    }
    return setup;
}

// Overwrites the sliders that the command line did not set. It does not look at options.defaults,
// so the caller has to leave this call out when --defaults should hold.
void TakeStoredPositions(SimOptions& options, const SliderPositions& stored) {
    for (const SliderRecord& record : kSliders) {
        // A reference into options.sources, so the assignment below changes the options
        // themselves.
        PositionSource& source = options.sources[static_cast<std::size_t>(record.slider)];
        if (source != PositionSource::CommandLine) {
            options.positions.SetPosition(record.slider, stored.Position(record.slider));
            source = PositionSource::Stored;
        }
    }
}

// Returns either options or an answer to print, not both: the options are empty when help, the
// version or a refusal is the outcome.
ParsedOptions ParseSimOptions(const QStringList& arguments, const SimSurroundings& surroundings) {
    QCommandLineParser parser;
    AddOptions(parser);
    // Interpret relies on this call to have parsed the arguments, so it must come first. An answer
    // here ends the matter before any option is interpreted.
    if (const auto answer = CommonAnswer(kSimProgram, parser, arguments)) {
        return {std::nullopt, *answer};
    }
    try {
        return {Interpret(parser, surroundings), {}};
    } catch (const OptionError& error) {
        // The one place where an OptionError is caught, so a refusal thrown anywhere in Interpret
        // leaves as an answer, and the partly filled options are discarded.
        return {std::nullopt, Refusal(kSimProgram, error.message)};
    }
}

ParsedOptions ParseSimCommandLine(int argc, char* argv[], const SimSurroundings& surroundings) {
    // Includes argv[0], since QCommandLineParser takes the first entry as the program's name and
    // skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // All of it at once, and a byte order mark at the start is part of the name.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        // The conversion happens while the result is appended, so hasError can be asked only
        // afterwards.
        arguments << decoder(QByteArrayView(argv[i]));
        // The program's name may hold any bytes, as the user does not choose it as an option.
        // Elsewhere a bad byte would be replaced during decoding, and a file path would silently
        // name another file.
        if (i > 0 && decoder.hasError()) {
            const QString message = Text::tr("\"%1\" is not valid UTF-8 text");
            return {std::nullopt, Refusal(kSimProgram, message.arg(arguments.back()))};
        }
    }
    return ParseSimOptions(arguments, surroundings);
}

} // namespace tiko
