// SPDX-License-Identifier: MIT
#include "generated/Version.h"
#include "tests/support/HandBuiltTraffic.h"
#include "tiko-sim/SimOptions.h"
#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/RunSetup.h"
#include "tiko-sim/report/SummaryJson.h"
#include "tiko-sim/report/TrafficListing.h"
#include "tiko-sim/terminal/ProgressLine.h"

#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tiko::testing {
namespace {

// Puts a program path in front, as argv[0] stands before the user's arguments, so the tests list
// only what a user types. The path has folders in it so that the help test can see that they stay
// out of the usage line. With no surroundings given, the defaults of SimSurroundings apply, and
// under these an empty command line is accepted.
ParsedOptions Parse(QStringList arguments, SimSurroundings surroundings = {}) {
    arguments.prepend("/some/path/to/tiko-sim");
    return ParseSimOptions(arguments, surroundings);
}

// One command line to refuse and a piece of the message it must bring. The piece is searched for
// as it stands, so a row can pin a whole sentence with its range or just the option's name.
struct BadArguments {
    QStringList arguments;
    const char* mustMention;
};

// GoogleTest prints a failing row's parameter through this, so the report shows the command line
// itself. The row without arguments prints as nothing.
std::ostream& operator<<(std::ostream& out, const BadArguments& c) {
    return out << qPrintable(c.arguments.join(' '));
}

class RefusedArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(RefusedArguments, failWithStatus2AndOneLineNamingTheProblemAndPointingAtTheHelp) {
    // The output is set to be no terminal for each row, because the rows without --frames count on
    // it: the same empty command line is accepted where the output can show the view. The other
    // rows are wrong whatever the output is.
    SimSurroundings notATerminal;
    notATerminal.outputIsTerminal = false;
    const ParsedOptions parsed = Parse(GetParam().arguments, notATerminal);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.answer.exitStatus, 2);
    EXPECT_TRUE(parsed.answer.message.contains(GetParam().mustMention))
        << qPrintable(parsed.answer.message);
    // trimmed() takes line ends off both ends first, so this looks for a break inside the message.
    // The next check pins the very last characters, and so a trailing line end fails there.
    EXPECT_FALSE(parsed.answer.message.trimmed().contains('\n'));
    EXPECT_TRUE(parsed.answer.message.endsWith(". Try 'tiko-sim --help'."))
        << qPrintable(parsed.answer.message);
}

// The rows have no name generator, so GoogleTest numbers them from 0 in the order written, and a
// row put in the middle renumbers those after it. Numeric rows sit just outside a range where they
// can: 21 where 20 is the last, 0 where 1 is the first, 9 where 8 is the last. Equal ends (5 to 5)
// and reversed ones (5..4) are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArguments,
    ::testing::Values(
        BadArguments{{"--traffic-n", "21"}, "--traffic-n must be a whole number from 0 to 20"},
        BadArguments{{"--traffic-s", "-1"}, "from 0 to 20"},
        BadArguments{{"--frame-rate", "0"}, "--frame-rate must be a whole number from 1 to 9"},
        BadArguments{{"--car-speed", "4.5"}, "--car-speed"},
        BadArguments{{"--safe-distance", "x"}, "--safe-distance"},
        BadArguments{{"--frames", "abc"}, "--frames"},
        BadArguments{{"--list-every", "0"}, "--list-every"},
        BadArguments{{"--clock", "sundial"}, "--clock"},
        BadArguments{{"--start-time", "90000"}, "--start-time"},
        BadArguments{{"--start-time", "nan"}, "--start-time"},
        BadArguments{{"--start-time", "inf"}, "--start-time"},
        BadArguments{{"--start-time", "-inf"}, "--start-time"}, BadArguments{{"--bogus"}, "bogus"},
        BadArguments{{"--help-all"}, "help-all"}, BadArguments{{"--view"}, "terminal"},
        BadArguments{{"--frames", "10", "--plot", "road.jpg"}, ".png or .svg file"},
        // Only an extension would make a hidden file.
        BadArguments{{"--frames", "10", "--plot", ".png"}, "file name before the extension"},
        BadArguments{{"--frames", "10", "--plot", "plots/.SVG"}, "\"plots/.SVG\""},
        // Into a pipe, with no end and nothing to print until then, a run would be silent.
        BadArguments{{}, "--frames N"}, BadArguments{{"--clock", "real"}, "--frames N"},
        BadArguments{{"--clock", "virtual", "--start-time", "100"}, "--frames N"},
        // The stretch drawn: seconds from the run's start, the end after the start, and only
        // with a plot to draw it in.
        BadArguments{{"--frames", "10", "--plot", "r.png", "--plot-from", "-1"},
                     "--plot-from must be a number of seconds of at least 0, not \"-1\""},
        BadArguments{{"--frames", "10", "--plot", "r.png", "--plot-to", "soon"}, "--plot-to"},
        BadArguments{{"--frames", "10", "--plot", "r.png", "--plot-to", "inf"}, "--plot-to"},
        BadArguments{{"--frames", "10", "--plot", "r.png", "--plot-from", "5", "--plot-to", "5"},
                     "--plot-to must be later than --plot-from"},
        BadArguments{{"--frames", "10", "--plot-from", "1"}, "--plot-from chooses what --plot"},
        BadArguments{{"--frames", "10", "--plot-to", "1"}, "--plot-to chooses what --plot"},
        BadArguments{{"--sweep", "traffic"}, "--sweep needs --frames"},
        BadArguments{{"--frames", "10", "--sweep", "lanes"},
                     "--sweep sweeps one of traffic, traffic-n, traffic-s, car-speed, "
                     "safe-distance, frame-rate, not \"lanes\""},
        BadArguments{{"--frames", "10", "--sweep", "traffic=3..21"}, "FROM..TO from 0 to 20"},
        BadArguments{{"--frames", "10", "--sweep", "car-speed=5..4"}, "from 1 to 9, not \"5..4\""},
        BadArguments{{"--frames", "10", "--sweep", "car-speed=5"}, "FROM..TO"},
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--traffic-s", "3"},
                     "--sweep traffic sets --traffic-s itself; leave --traffic-s out"},
        BadArguments{{"--frames", "10", "--sweep", "car-speed", "--car-speed", "3"},
                     "leave --car-speed out"},
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--list-every", "5"}, "--list-every"},
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--clock", "real"}, "--clock real"},
        BadArguments{{"--frames", "10", "--threads", "2"}, "needs --sweep"},
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--threads", "0"},
                     "--threads must be a whole number from 1 to 256"},
        BadArguments{
            {"--frames", "10", "--sweep", "traffic", "--plot", "f.png", "--plot-from", "1"},
            "leave out --plot-from and --plot-to"},
        // The last of two values would be taken in silence.
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--sweep", "car-speed"},
                     "--sweep can be given only once"},
        BadArguments{{"--frames=10", "--frames", "10"}, "--frames can be given only once"},
        BadArguments{{"--frames", "10", "--traffic-n", "3", "--traffic-n=3"},
                     "--traffic-n can be given only once"},
        // A movie: a known format by the name, a run whose stretch is known before it starts,
        // and how it films only with a movie to film.
        BadArguments{{"--frames", "10", "--movie", "road.avi"},
                     "--movie films into a file whose name ends in one of .webm, .mp4, .gif, "
                     ".png, .apng, not \"road.avi\""},
        BadArguments{{"--frames", "10", "--movie", "films/.GIF"}, "\"films/.GIF\""},
        BadArguments{{"--movie", "road.webm"}, "--movie needs --frames"},
        BadArguments{{"--frames", "10", "--clock", "real", "--movie", "road.webm"}, "--clock real"},
        BadArguments{{"--frames", "10", "--sweep", "traffic", "--movie", "road.webm"}, "--sweep"},
        BadArguments{{"--frames", "10", "--movie-speed", "2"}, "--movie-speed says how --movie"},
        BadArguments{{"--frames", "10", "--movie-from", "1"}, "--movie-from says how --movie"},
        BadArguments{{"--frames", "10", "--movie", "r.gif", "--movie-from", "3", "--movie-to", "2"},
                     "--movie-to must be later than --movie-from"},
        BadArguments{{"--frames", "10", "--movie", "r.gif", "--movie-to", "-2"}, "--movie-to"},
        BadArguments{{"--frames", "10", "--movie", "r.gif", "--movie-speed", "0"},
                     "--movie-speed must be a whole number of at least 1"},
        BadArguments{{"--frames", "10", "--movie", "r.gif", "--movie-scale", "9"},
                     "--movie-scale must be a whole number from 1 to 8"},
        BadArguments{{"--frames", "10", "--movie", "r.gif", "--movie-scale", "1.5"},
                     "--movie-scale"}));

// A request for help is an answer and no run: status 0, a message and no options. The usage line
// must hold the bare program name although Parse() passes a whole path. The help must not list
// --help-all, which the table above also expects to be refused.
TEST(SimOptions, helpNamesTheProgramAndListsOnlyItsOwnOptions) {
    const ParsedOptions parsed = Parse({"--help"});
    EXPECT_EQ(parsed.answer.exitStatus, 0);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_TRUE(parsed.answer.message.startsWith("Usage: tiko-sim [options]\n"))
        << qPrintable(parsed.answer.message);
    EXPECT_TRUE(parsed.answer.message.contains("--traffic-n <L>"));
    EXPECT_FALSE(parsed.answer.message.contains("help-all"));
    EXPECT_FALSE(parsed.answer.message.contains("/some/path"));
}

// What each slider option accepts and what its ends mean, as a user reads them in the dialog.
TEST(SimOptions, helpGivesEachSlidersRangeAndWhatItsEndsMean) {
    // Each line is searched for with its exact run of spaces, so a change to the width of the
    // help's option column fails here as much as a changed range does. The text is the English
    // one, which holds only while no translator is installed.
    const QString help = Parse({"--help"}).answer.message;
    for (const char* line : {
             "--frame-rate <P>        Frame Rate slider, 1 (10 ms frames) to 9 (90 ms).",
             "--car-speed <P>         Car Speed slider, 1 (slow) to 9 (fast).",
             "--safe-distance <P>     Safe Distance slider, 1 (road rage) to 9 (chicken).",
             "--traffic-n <L>         Left lane traffic, 0 (busy) to 20 (no cars).",
             "--traffic-s <L>         Right lane traffic, 0 (busy) to 20 (no cars).",
         }) {
        EXPECT_TRUE(help.contains(line)) << line << " not in\n" << qPrintable(help);
    }
}

// The comparison is with the whole message, so a line end or any further text after the version
// would fail.
TEST(SimOptions, versionIsTheProjectsOwn) {
    const ParsedOptions parsed = Parse({"--version"});
    EXPECT_EQ(parsed.answer.exitStatus, 0);
    EXPECT_EQ(parsed.answer.message, QString("tiko-sim ") + kTikoVersion);
}

TEST(SimOptions, theViewDrawsInTheColoursTheTerminalTakes) {
    // A terminal without colours still gets the view: ColourDepth::None is passed on like the
    // other two and is no reason to refuse. Only the colours are changed here, while the
    // terminal's other abilities keep their defaults. The clock is real because --view comes
    // without --frames.
    for (const ColourDepth colours :
         {ColourDepth::TrueColour, ColourDepth::Palette, ColourDepth::None}) {
        SimSurroundings surroundings;
        surroundings.terminal.colours = colours;
        const ParsedOptions parsed = Parse({"--view"}, surroundings);
        ASSERT_TRUE(parsed.options.has_value());
        EXPECT_EQ(parsed.options->colours, colours);
        EXPECT_EQ(parsed.options->clock, ClockKind::Real);
    }
}

// A terminal that cannot move its cursor could only scroll frame after frame past: the view is
// refused there in one line with status 2, asked for or not, and a run with an end goes on.
TEST(SimOptions, theViewIsRefusedOnATerminalThatCannotMoveItsCursor) {
    SimSurroundings dumb;
    dumb.terminal = {false, ColourDepth::None};
    // The empty list stands for a user who asks for no view but would get one, as there is no
    // --frames to end the run. Both must end in the same refusal, and the message must name
    // --frames as the way out.
    for (const QStringList& arguments : {QStringList{"--view"}, QStringList{}}) {
        const ParsedOptions parsed = Parse(arguments, dumb);
        EXPECT_FALSE(parsed.options.has_value()) << qPrintable(arguments.join(' '));
        EXPECT_EQ(parsed.answer.exitStatus, 2);
        EXPECT_TRUE(parsed.answer.message.contains("cannot move its cursor") &&
                    parsed.answer.message.contains("--frames"))
            << qPrintable(parsed.answer.message);
        EXPECT_FALSE(parsed.answer.message.trimmed().contains('\n'));
    }
    EXPECT_TRUE(Parse({"--frames", "10"}, dumb).options.has_value());
}

// What the environment says of the terminal, as other programs read it.
TEST(TerminalAbilities, followTermColortermAndNoColor) {
    // The first three fields are the values of TERM, COLORTERM and NO_COLOR. The rows also fix
    // which one wins: NO_COLOR with a value beats truecolor, and a dumb, empty or unset TERM takes
    // away both cursor and colours whatever COLORTERM says. An empty COLORTERM counts as none,
    // which leaves the palette.
    const struct {
        const char* term; // nullptr: unset
        const char* colourTerm;
        const char* noColour;
        TerminalAbilities expected;
    } cases[] = {
        {"xterm-256color", "truecolor", nullptr, {true, ColourDepth::TrueColour}},
        {"tmux-256color", "24bit", nullptr, {true, ColourDepth::TrueColour}},
        {"xterm-256color", nullptr, nullptr, {true, ColourDepth::Palette}},
        {"xterm", "", nullptr, {true, ColourDepth::Palette}},
        {"xterm-256color", "truecolor", "1", {true, ColourDepth::None}},
        {"xterm", nullptr, "", {true, ColourDepth::Palette}}, // set but empty asks for nothing
        {"dumb", "truecolor", nullptr, {false, ColourDepth::None}},
        {"", nullptr, nullptr, {false, ColourDepth::None}},
        {nullptr, nullptr, nullptr, {false, ColourDepth::None}},
    };
    // A null pointer removes the variable and an empty string sets it to nothing. The two must
    // stay apart, since the table has rows for an empty and for an unset TERM.
    const auto set = [](const char* name, const char* value) {
        value ? qputenv(name, value) : qunsetenv(name);
    };
    const char* names[] = {"TERM", "COLORTERM", "NO_COLOR"};
    // The environment belongs to the whole process, so what stood there is kept for the tests that
    // run after this one. An empty optional means the variable was not set, which differs from set
    // but empty. The QByteArray holds its own copy, so the changes below do not touch it.
    std::optional<QByteArray> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (qEnvironmentVariableIsSet(names[i])) {
            saved[i] = qgetenv(names[i]);
        }
    }
    // The checks in this loop are EXPECT and not ASSERT: a failed ASSERT would return from the
    // test at once and leave the last row's variables in the environment.
    for (const auto& c : cases) {
        set("TERM", c.term);
        set("COLORTERM", c.colourTerm);
        set("NO_COLOR", c.noColour);
        const TerminalAbilities got = AbilitiesFromEnvironment();
        EXPECT_EQ(got.movesCursor, c.expected.movesCursor) << (c.term ? c.term : "no TERM");
        EXPECT_EQ(got.colours, c.expected.colours)
            << (c.term ? c.term : "no TERM") << ", " << (c.colourTerm ? c.colourTerm : "-") << ", "
            << (c.noColour ? c.noColour : "-");
    }
    for (int i = 0; i < 3; ++i) {
        set(names[i], saved[i] ? saved[i]->constData() : nullptr);
    }
}

// Parsing comes first and the stored positions are taken after it, so the options must remember
// which sliders the command line named. Left lane traffic is given as 0 against a stored 20: a
// test for "not zero" in place of "was given" would wrongly bring back the 20. Car Speed was not
// given and takes the stored 9.
TEST(SimOptions, commandLineOverridesTheStoredSettingsOneByOne) {
    SliderPositions stored;
    stored.SetPosition(Slider::TrafficN, 20);
    stored.SetPosition(Slider::Speed, 9);
    ParsedOptions parsed = Parse({"--traffic-n", "0", "--frames", "10"});
    ASSERT_TRUE(parsed.options.has_value());
    TakeStoredPositions(*parsed.options, stored);
    EXPECT_EQ(parsed.options->positions.Position(Slider::TrafficN), 0);
    EXPECT_EQ(parsed.options->positions.Position(Slider::Speed), 9);
    EXPECT_EQ(parsed.options->clock, ClockKind::Virtual);
    EXPECT_EQ(parsed.options->frames, 10);
}

// The whole range of the slider unless a part is asked for, traffic in both lanes at once, the
// other sliders held, and as many runs at a time as the machine has cores.
TEST(SimOptions, aSweepRunsEachPositionOfItsSliderOnEveryCoreUnlessToldOtherwise) {
    // Three cores is a made-up count, so the expected number of threads does not depend on the
    // machine the test runs on.
    SimSurroundings threeCores;
    threeCores.cores = 3;
    const ParsedOptions traffic = Parse({"--frames", "10", "--sweep", "traffic"}, threeCores);
    ASSERT_TRUE(traffic.options && traffic.options->sweep) << qPrintable(traffic.answer.message);
    // This refers into the parsed options, so they must stay alive while it is used, and the
    // ASSERT above must come first: without a sweep there would be nothing to refer to.
    const Sweep& sweep = *traffic.options->sweep;
    EXPECT_EQ(sweep.Runs(), 21);
    EXPECT_EQ(traffic.options->threads, 3);
    EXPECT_EQ(traffic.options->clock, ClockKind::Virtual);
    SliderPositions held;
    held.SetPosition(Slider::Speed, 8);
    // At() takes the sliders to hold and the position to run at. From 0 to 20 a position and its
    // place in the sweep are the same number, so this call cannot tell them apart. The sweep of
    // 4..6 below can: At(held, 4) must give 4, where counting from the start of the range would
    // give 8.
    const SliderPositions run = sweep.At(held, 7);
    EXPECT_EQ(run.Position(Slider::TrafficN), 7);
    EXPECT_EQ(run.Position(Slider::TrafficS), 7);
    EXPECT_EQ(run.Position(Slider::Speed), 8);

    const ParsedOptions part =
        Parse({"--frames", "10", "--sweep", "traffic-s=4..6", "--threads", "5"}, threeCores);
    ASSERT_TRUE(part.options && part.options->sweep) << qPrintable(part.answer.message);
    EXPECT_EQ(part.options->sweep->Runs(), 3);
    // A thread count that is asked for stands even above the number of cores, 5 on 3 here, and
    // above the number of runs.
    EXPECT_EQ(part.options->threads, 5);
    EXPECT_EQ(part.options->sweep->At(held, 4).Position(Slider::TrafficN),
              held.Position(Slider::TrafficN));
    EXPECT_EQ(part.options->sweep->At(held, 4).Position(Slider::TrafficS), 4);
}

// The expected wording in one language, compared as whole strings, so order, commas and spaces
// count too. The language code is also part of the name of the translation file that SetUp()
// loads.
struct SettingsInWords {
    const char* language;
    const char* positions;     // the run's five positions
    const char* heldBySpeed;   // what a Car Speed sweep holds
    const char* heldByTraffic; // what a Traffic sweep of both lanes holds
};

std::ostream& operator<<(std::ostream& out, const SettingsInWords& c) {
    return out << c.language;
}

class SettingsInLanguage : public ::testing::TestWithParam<SettingsInWords> {
  protected:
    // English has no file to load: the left side of the || is then true, the translator stays
    // empty and the source texts show through. For the other languages the .qm file must be among
    // the resources built into the test program. If loading fails, the ASSERT ends SetUp() and
    // GoogleTest skips the test body but still calls TearDown().
    void SetUp() override {
        const QString language = GetParam().language;
        ASSERT_TRUE(language == "en" || translations.load(":/i18n/tiko_" + language + ".qm"));
        QCoreApplication::installTranslator(&translations);
    }
    // Translators act on the whole process. One left installed would turn the messages that other
    // tests compare in English into another language.
    void TearDown() override { QCoreApplication::removeTranslator(&translations); }

    // QCoreApplication keeps only a pointer to an installed translator, so it is a member of the
    // fixture, which lives through SetUp(), the test and TearDown().
    QTranslator translations;
};

// The summary's table and the diagrams name the settings in the user's language: the run's
// positions, each slider by its name and the traffic by lane, and what a sweep held.
TEST_P(SettingsInLanguage, nameEverySliderAsTheFiguresDo) {
    // The five positions all differ, so a number printed beside the wrong slider or lane shows up.
    // The first pair below names its type, from which the bare braces after it take theirs.
    SliderPositions positions;
    for (const auto& [slider, position] : {std::pair{Slider::Consistency, 3},
                                           {Slider::Speed, 7},
                                           {Slider::Distance, 2},
                                           {Slider::TrafficN, 0},
                                           {Slider::TrafficS, 20}}) {
        positions.SetPosition(slider, position);
    }
    EXPECT_EQ(PositionsInWords(positions), QString::fromUtf8(GetParam().positions));
    // A sweep leaves out what it varies. Car Speed from 1 to 9 holds the other four sliders, each
    // lane's traffic under its own slider name. The second sweep names the left lane's slider, but
    // true makes it set both lanes, so neither traffic figure may appear among the three it holds.
    EXPECT_EQ(HeldSettings({Slider::Speed, false, 1, 9}, positions),
              QString::fromUtf8(GetParam().heldBySpeed));
    EXPECT_EQ(HeldSettings({Slider::TrafficN, true, 0, 20}, positions),
              QString::fromUtf8(GetParam().heldByTraffic));
}

// The texts hold letters outside ASCII, which is why the test reads them with fromUtf8(). The
// French one also expects a no-break space before the colon, written as an escape because it looks
// like a plain space in the source.
INSTANTIATE_TEST_SUITE_P(
    Languages, SettingsInLanguage,
    ::testing::Values(
        SettingsInWords{"en",
                        "Frame Rate 3, Car Speed 7, Safe Distance 2, Traffic: left lane 0, right "
                        "lane 20",
                        "Frame Rate 3, Safe Distance 2, Left lane traffic 0, Right lane traffic 20",
                        "Frame Rate 3, Car Speed 7, Safe Distance 2"},
        SettingsInWords{"de",
                        "Bildrate 3, Tempo 7, Sicherheitsabstand 2, Verkehr: linke Spur 0, "
                        "rechte Spur 20",
                        "Bildrate 3, Sicherheitsabstand 2, Verkehr links 0, Verkehr rechts 20",
                        "Bildrate 3, Tempo 7, Sicherheitsabstand 2"},
        SettingsInWords{"fr",
                        "Cadence 3, Vitesse 7, Distance de sécurité 2, Trafic\u00a0: voie de "
                        "gauche 0, voie de droite 20",
                        "Cadence 3, Distance de sécurité 2, Trafic à gauche 0, Trafic à droite 20",
                        "Cadence 3, Vitesse 7, Distance de sécurité 2"},
        SettingsInWords{"es",
                        "Tasa de fotogramas 3, Velocidad 7, Distancia de seguridad 2, Tráfico: "
                        "carril izquierdo 0, carril derecho 20",
                        "Tasa de fotogramas 3, Distancia de seguridad 2, Tráfico izquierdo 0, "
                        "Tráfico derecho 20",
                        "Tasa de fotogramas 3, Velocidad 7, Distancia de seguridad 2"}));

// Progress goes to standard error only where that is a terminal, and not with --quiet.
TEST(SimOptions, progressIsShownOnlyOnATerminalAndNotWhenQuiet) {
    // Goes through the four combinations, of which only a terminal without --quiet may show
    // progress. It is standard error that is varied here, apart from the output's own terminal
    // setting.
    for (const bool terminal : {true, false}) {
        for (const bool quiet : {true, false}) {
            SimSurroundings surroundings;
            surroundings.errorIsTerminal = terminal;
            QStringList arguments = {"--frames", "10"};
            if (quiet) {
                arguments << "--quiet";
            }
            const ParsedOptions parsed = Parse(arguments, surroundings);
            ASSERT_TRUE(parsed.options.has_value());
            EXPECT_EQ(parsed.options->progress, terminal && !quiet)
                << "terminal " << terminal << ", quiet " << quiet;
        }
    }
    // A flag given twice means what it means once.
    EXPECT_TRUE(Parse({"--frames", "10", "--quiet", "--quiet"}).options.has_value());
}

// The same empty command line that the refusal table expects to fail. The difference is the
// surroundings: here they are the defaults, there the output is no terminal.
TEST(SimOptions, runsInRealTimeWithoutAFrameCount) {
    const ParsedOptions parsed = Parse({});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->clock, ClockKind::Real);
    EXPECT_FALSE(parsed.options->frames.has_value());
}

TEST(TrafficListing, listsEveryCarOfBothLanesInIndexOrderWithoutTemplates) {
    TrafficState traffic;
    CarImageTable images;
    // The lane's numbering starts at 2, so the one car admitted is both its first and its last.
    // The south lane is left untouched and shows how an empty lane is written: first 1, last 0,
    // the last below the first.
    StartLaneAt(traffic.N, 2);
    AdmitByHand(traffic, images, Lane::North, {6990.5f, 60, 4});
    // The line starts with text in it because ListCars() must replace what it is given, not add to
    // it. The comparison with the whole line would catch any rest. The top of 6990.5 is exact in a
    // float, so it can be expected digit for digit.
    std::string line = "what the line held before";
    ListCars(line, 7, -20, traffic, images);
    EXPECT_EQ(
        line,
        "{\"frame\":7,\"clock_ms\":-20,\"north\":{\"first\":2,\"last\":2,\"cars\":["
        "{\"index\":2,\"left\":120,\"top\":6990.5,\"visible\":true,\"cell\":4,\"speed\":60}]},"
        "\"south\":{\"first\":1,\"last\":0,\"cars\":[]}}");
}

// Large whole numbers are written out as integers, as the index beside them is.
TEST(TrafficListing, wholeNumbersAreIntegersHoweverLarge) {
    TrafficState traffic;
    CarImageTable images;
    StartLaneAt(traffic.S, 4000000);
    // A car without a cell and not visible, far off at -480000, which a float still holds exactly.
    // The search below stops after its top, so the fields that follow are left open.
    AdmitByHand(traffic, images, Lane::South, {-480000.0f, 80, std::nullopt, false});
    std::string line;
    ListCars(line, 200000, 2000000000, traffic, images);
    EXPECT_NE(line.find("\"south\":{\"first\":4000000,\"last\":4000000,\"cars\":[{\"index\":"
                        "4000000,\"left\":720,\"top\":-480000,"),
              std::string::npos)
        << line;
    // Written as floating-point numbers in their shortest form, 200000 would become 2e+05 and
    // 4000000 would become 4e+06. Looking for "e+" covers the frame number and the clock as well
    // as the car's fields.
    EXPECT_EQ(line.find("e+"), std::string::npos) << line;
    RunFigures figures;
    figures.north.admitted = 200000;
    figures.south.admitted = 4000000;
    EXPECT_NE(SummaryJson(RunSetup(), {}, FrameLengths(), figures)
                  .find("\"admitted\":{\"north\":200000,\"south\":4000000}"),
              std::string::npos);
}

TEST(FrameLengths, summaryGivesMedianP99AndLongest) {
    // With 98 lengths of 50 and then 51 and 70 there are 100, so a share of 0.99 is rank 99, the
    // 51. One rank lower would give 50 and one higher 70, so an error of one shows either way.
    // Without any lengths the quantile is 0.
    FrameLengths lengths;
    for (int i = 0; i < 98; ++i) {
        lengths.Add(50);
    }
    lengths.Add(51);
    lengths.Add(70);
    EXPECT_EQ(lengths.Quantile(0.5), 50u);
    EXPECT_EQ(lengths.Quantile(0.99), 51u);
    EXPECT_EQ(lengths.Longest(), 70u);
    EXPECT_EQ(FrameLengths().Quantile(0.5), 0u);
}

// The plain reference the counted lengths are held against: sort a copy and take the value at rank
// ceil(share * count), counted from 1. Of the 11 lengths in the run with 120, a share of 0.9 gives
// 9.9, so rank 10 and 51 ms; 0.99 gives rank 11 and 120 ms. A share of 0 gives rank 0, which is
// raised to 1, the shortest. The share must not exceed 1, or the index would pass the end.
std::uint32_t NearestRank(std::vector<std::uint32_t> lengths, double share) {
    if (lengths.empty()) {
        return 0;
    }
    std::sort(lengths.begin(), lengths.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(lengths.size())));
    return lengths[std::max<std::size_t>(rank, 1) - 1];
}

// The lengths against their nearest-rank percentiles, whatever order they came in: runs of one
// length as the virtual clock gives them, lengths that come back after others, a run
// still under way at the end, and a single frame of each length.
TEST(FrameLengths, giveTheNearestRankOfEveryShareWhateverOrderTheLengthsCameIn) {
    const std::vector<std::vector<std::uint32_t>> runs = {
        {},
        {10},
        {0, 0, 0},
        {10, 10, 10, 10, 12, 10, 10, 11, 11, 10},
        {50, 51, 50, 49, 50, 50, 50, 120, 50, 50, 51},
        {7, 3, 9, 1, 3, 3, 3, 3, 9, 9},
    };
    for (const auto& lengths : runs) {
        // Counts afresh for each run, adding the lengths in the order written and not sorted. In
        // the run of three zeros the quantiles alone would look like those of the empty run, so
        // the count is checked too.
        FrameLengths counted;
        for (const std::uint32_t ms : lengths) {
            counted.Add(ms);
        }
        // Adds the run's lengths to the report of each failure up to the end of this pass, as the
        // checks themselves name at most the share.
        SCOPED_TRACE(::testing::PrintToString(lengths));
        EXPECT_EQ(counted.Count(), lengths.size());
        for (const double share : {0.0, 0.1, 0.5, 0.9, 0.99, 1.0}) {
            EXPECT_EQ(counted.Quantile(share), NearestRank(lengths, share)) << "share " << share;
        }
        // An empty run has no largest element to read, so it is answered apart, with the 0 that
        // Longest() must give.
        EXPECT_EQ(counted.Longest(),
                  lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end()));
    }
}

// The progress line says what is done of all, the time so far, and the time left at the pace so
// far: as much again as so far for each share done that is still to do. On a narrower terminal it
// leaves out the time so far first, then what is done of all, then the share, and keeps the time
// left.
TEST(ProgressLine, saysWhatIsDoneTheTimeSoFarAndTheTimeLeftAtThatPaceAsTheWidthAllows) {
    using std::chrono::seconds;
    // The progress is what is done, of how many, and the share. Time left is elapsed * (1 - share)
    // / share: 3723 s at 0.75 leave 1241 s, or 20:41. A share of 0 with a known total gives "?",
    // while a total of 0 means no known end, so neither share nor time left is shown. The widths
    // test the exact fit: the first line is 46 characters long, stays whole at 46 columns and
    // loses the time so far at 45. At 5 columns even the word "left" goes.
    const struct {
        ProgressUnit unit;
        Progress progress;
        seconds elapsed;
        int columns;
        const char* line;
    } cases[] = {
        {ProgressUnit::Runs,
         {5, 20, 0.25},
         seconds(60),
         79,
         "5 of 20 runs done, 25%, 1:00 so far, 3:00 left"},
        {ProgressUnit::Runs,
         {0, 21, 0},
         seconds(0),
         79,
         "0 of 21 runs done, 0%, 0:00 so far, ? left"},
        {ProgressUnit::Frames,
         {600, 800, 0.75},
         seconds(3723),
         79,
         "frame 600 of 800, 75%, 1:02:03 so far, 20:41 left"},
        {ProgressUnit::Frames,
         {100, 400, 0.25},
         seconds(1230),
         79,
         "frame 100 of 400, 25%, 20:30 so far, 1:01:30 left"},
        {ProgressUnit::Frames, {123, 0, 0}, seconds(7), 79, "frame 123, 0:07 so far"},
        {ProgressUnit::Runs,
         {5, 20, 0.25},
         seconds(60),
         46,
         "5 of 20 runs done, 25%, 1:00 so far, 3:00 left"},
        {ProgressUnit::Runs, {5, 20, 0.25}, seconds(60), 45, "5 of 20 runs done, 25%, 3:00 left"},
        {ProgressUnit::Frames, {100406400, 2000000000, 0.05}, seconds(3), 39, "5%, 0:57 left"},
        {ProgressUnit::Frames, {600, 800, 0.75}, seconds(3723), 12, "20:41 left"},
        {ProgressUnit::Frames, {600, 800, 0.75}, seconds(3723), 5, "20:41"},
        {ProgressUnit::Frames, {123456, 0, 0}, seconds(7), 20, "frame 123,456"},
    };
    for (const auto& c : cases) {
        // Converted to std::string so that the texts are compared; the column count in the message
        // tells apart rows that differ only in width.
        EXPECT_EQ(ProgressLine::Describe(c.unit, c.progress, c.elapsed, c.columns).toStdString(),
                  c.line)
            << c.columns << " columns";
    }
}

} // namespace
} // namespace tiko::testing
