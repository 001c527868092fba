// SPDX-License-Identifier: MIT
// The JSON listing and summary are read by programs, so they read the same in every locale: a
// decimal comma or a thousands separator would make them invalid or change their numbers. Each
// case runs in the C locale and in a German and a French one, generated where the system lacks
// them: once within this process, with the C library's, the C++ library's and Qt's locale all
// set, and once as the real program that a user starts in it.
#include "tests/support/HandBuiltTraffic.h"
#include "tiko-sim/report/FrameLengths.h"
#include "tiko-sim/report/SummaryJson.h"
#include "tiko-sim/report/TrafficFigures.h"
#include "tiko-sim/report/TrafficListing.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>

namespace tiko::testing {
namespace {

const char* const kGeneratedLocales[][2] = {{"de_DE.UTF-8", "de_DE"}, {"fr_FR.UTF-8", "fr_FR"}};

// Sets the C library's, the C++ library's and Qt's locale; false if the system has no such one.
bool UseLocale(const char* name) {
    if (!std::setlocale(LC_ALL, name)) {
        return false;
    }
    std::locale::global(std::locale(name));
    QLocale::setDefault(QLocale(QString(name).section('.', 0, 0)));
    return true;
}

bool LocaleExists(const char* name) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool exists = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, before.c_str());
    return exists;
}

class InLocale : public ::testing::TestWithParam<const char*> {
  protected:
    // Where the system lacks one of the locales, all are generated from the sources of the
    // locales package, once, into a folder of the build's own that LOCPATH names: the system's
    // own stay as they are. Each is made under a name of its own and renamed into place, as
    // test processes may run side by side.
    static void SetUpTestSuite() {
        generated_ = !std::all_of(std::begin(kGeneratedLocales), std::end(kGeneratedLocales),
                                  [](const auto& locale) { return LocaleExists(locale[0]); });
        const QDir folder(TIKO_TEST_LOCALES);
        for (const auto& [name, source] : kGeneratedLocales) {
            if (!generated_ || folder.exists(name) || !folder.mkpath(".")) {
                continue;
            }
            QTemporaryDir making(folder.filePath(name) + "-XXXXXX");
            QProcess localedef;
            localedef.setProcessChannelMode(QProcess::MergedChannels);
            localedef.start("localedef", {"-i", source, "-f", "UTF-8", making.path()});
            if (!localedef.waitForFinished(60000)) {
                localedef.kill();
                localedef.waitForFinished(1000);
            }
            generationOutput_ += localedef.readAll();
            if (QFile::exists(making.filePath("LC_NUMERIC")) &&
                QDir().rename(making.path(), folder.filePath(name))) {
                making.setAutoRemove(false);
            }
        }
    }

    // LOCPATH hides the system's own locales, so it names the generated ones only while a case
    // runs, the program it starts included.
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        if (generated_) {
            setenv("LOCPATH", TIKO_TEST_LOCALES, 1);
        }
        if (!UseLocale(GetParam())) {
            GTEST_SKIP() << GetParam() << " is not installed and localedef could not make it "
                         << "(the locales package has its sources): "
                         << generationOutput_.constData();
        }
        // Otherwise the case could not fail: a German or French locale writes a decimal comma.
        if (std::string(GetParam()) != "C") {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",") << GetParam();
        }
    }

    void TearDown() override {
        if (generated_) {
            unsetenv("LOCPATH");
        }
        UseLocale(previous_.c_str());
    }

    // Lines as the C locale writes them.
    template <typename Write> static std::string InTheCLocale(Write write) {
        const std::string current = std::setlocale(LC_ALL, nullptr);
        UseLocale("C");
        std::string line = write();
        UseLocale(current.c_str());
        return line;
    }

  private:
    static inline bool generated_ = false;
    static inline QByteArray generationOutput_;
    std::string previous_;
};

// A car between two pixels (a top with a fraction), figures with fractions, and numbers of six
// and more digits.
struct Traffic {
    TrafficState state;
    CarImageTable images;
    FrameLengths lengths;
    RunFigures figures;

    Traffic() {
        StartLaneAt(state.N, 2);
        AdmitByHand(state, images, Lane::North, {6990.5f, 60, 4});
        StartLaneAt(state.S, 3999999);
        AdmitByHand(state, images, Lane::South, {1234.25f, 129, std::nullopt, false});
        AdmitByHand(state, images, Lane::South, {-480000.0f, 80, std::nullopt, false});
        for (int frame = 0; frame < 1500000; ++frame) {
            lengths.Add(frame % 1000 == 0 ? 1250 : 50);
        }
        figures.seconds = 76875.25;
        figures.north = {200000, 199998, 2, 156.125, 6.5, 0.25, 2.75, 0.1234};
        figures.south = {4000000, 3999998, 2, 3121.875, 7.125, std::nullopt, 1234.5, 0.5};
    }
};

TEST_P(InLocale, listingAndSummaryAreTheCLocalesValidJson) {
    const Traffic traffic;
    const auto list = [&] {
        std::string line;
        ListCars(line, 1500000, 2000000000, traffic.state, traffic.images);
        return line;
    };
    const RunSetup setup{.virtualStartSeconds = 1234.5, .frames = 5000};
    const auto summarise = [&] { return SummaryJson(setup, {}, traffic.lengths, traffic.figures); };
    const std::string listing = list();
    EXPECT_EQ(listing, InTheCLocale(list));
    EXPECT_NE(listing.find("\"top\":6990.5,"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\"top\":1234.25,"), std::string::npos) << listing;
    const std::string summary = summarise();
    EXPECT_EQ(summary, InTheCLocale(summarise));
    for (const std::string& line : {listing, summary}) {
        QJsonParseError error{};
        QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString()) << "\n"
                                                         << line;
    }
}

// The program as a user in that locale starts it: its output is the C locale's, byte for byte.
TEST_P(InLocale, theProgramListsAsInTheCLocale) {
    const auto run = [](const QString& locale) {
        QProcess sim;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LANG", "LC_NUMERIC"}) {
            environment.insert(variable, locale);
        }
        sim.setProcessEnvironment(environment);
        sim.start(TIKO_SIM_BINARY, {"--frames", "4000", "--list-every", "400", "--traffic-n", "0",
                                    "--car-speed", "9", "--frame-rate", "9"});
        EXPECT_TRUE(sim.waitForFinished(60000)) << "tiko-sim did not end within 60 s";
        EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().constData();
        return sim.readAllStandardOutput();
    };
    const QByteArray output = run(GetParam());
    EXPECT_EQ(output, run("C"));
    const QList<QByteArray> lines = output.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines.back().startsWith("{\"summary\":"));
    for (const QByteArray& line : lines) {
        QJsonParseError error{};
        QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, InLocale, ::testing::Values("C", "de_DE.UTF-8", "fr_FR.UTF-8"),
                         [](const auto& info) {
                             return QString(info.param).section('.', 0, 0).toStdString();
                         });

} // namespace
} // namespace tiko::testing
