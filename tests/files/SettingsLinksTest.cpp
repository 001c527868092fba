// SPDX-License-Identifier: MIT
// The settings file reached through symbolic links, as dotfile managers lay out a home: reading
// and saving go to the one file the system itself opens under the path, or both refuse it, for
// the same reason. The system is the judge: open(2) and realpath(3) on the same path.
#include "settings/SettingsStore.h"
#include "tests/support/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tiko::testing {
namespace {

const QByteArray kOld = "[Options]\nFrame%20Rate=3\n[Mine]\nkeep=1\n";

// Where a case puts the configuration folder, and what the path leads to.
struct Layout {
    QString configHome;
    QString realFile;  // the file read and saved; empty where the path is to be refused
    QString untouched; // a file a wrong resolution would write or read instead; "" for none
};

struct LinkCase {
    const char* name;
    std::function<Layout(const QString& root)> make;
    const char* refusal; // what the reason says where the path is refused
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) {
    return out << c.name;
}

void Link(const QString& target, const QString& at) {
    QDir().mkpath(QFileInfo(at).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target), QFile::encodeName(at)), 0) << qPrintable(at);
}

void WriteMaking(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    Write(path, contents);
}

QByteArray ContentsIfAny(const QString& path) {
    return QFile::exists(path) ? Contents(path) : QByteArray("(none)");
}

// The settings file a chain of `links` links away: each link names the next, the last the file.
Layout Chain(const QString& root, int links) {
    const QString config = root + "/config";
    WriteMaking(root + "/tiko.ini", kOld);
    QString next = "../tiko.ini";
    for (int link = links - 1; link >= 1; --link) {
        const QString at = root + "/links/" + QString::number(link);
        Link(next, at);
        next = "../links/" + QString::number(link);
    }
    Link(next, config + "/Brenk Tiko.ini");
    return {config, root + "/tiko.ini", {}};
}

// A configuration folder reached through a link to the folder itself, `links` times over.
Layout ThroughTheSameLink(const QString& root, int links) {
    WriteMaking(root + "/Brenk Tiko.ini", kOld);
    Link(".", root + "/here");
    return {root + QString("/here").repeated(links), root + "/Brenk Tiko.ini", {}};
}

class SettingsLinks : public ::testing::TestWithParam<LinkCase> {
  protected:
    QTemporaryDir folder;
    ScopedEnvironment environment;
};

SliderPositions NewPositions() {
    SliderPositions positions;
    positions.SetPosition(Slider::Consistency, 9);
    return positions;
}

// The system's own answer: the file it opens under the path, or none.
QString OpenedBySystem(const QString& path) {
    const int fd = ::open(QFile::encodeName(path), O_RDONLY);
    if (fd < 0) {
        return {};
    }
    ::close(fd);
    char real[PATH_MAX];
    return ::realpath(QFile::encodeName(path), real) ? QFile::decodeName(real) : QString();
}

TEST_P(SettingsLinks, leadReadingAndSavingToTheFileTheSystemOpensOrRefuseBoth) {
    const LinkCase c = GetParam();
    const QString root = QFileInfo(folder.path()).canonicalFilePath();
    const Layout layout = c.make(root);
    environment.Set("XDG_CONFIG_HOME", QFile::encodeName(layout.configHome));
    const QString path = layout.configHome + "/Brenk Tiko.ini";
    const QByteArray untouched = ContentsIfAny(layout.untouched);
    const bool link = QFileInfo(path).isSymLink();
    ASSERT_EQ(OpenedBySystem(path), layout.realFile) << "the case is not what it says";

    SliderPositions read;
    const std::string warning = SettingsStore().ReadPositions(read).join('\n').toStdString();
    const SaveResult saved = SettingsStore().WritePositions(NewPositions());

    if (layout.realFile.isEmpty()) {
        EXPECT_EQ(read.Position(Slider::Consistency), 5);
        EXPECT_NE(warning.find(c.refusal), std::string::npos) << warning;
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.reason.contains(c.refusal)) << qPrintable(saved.reason);
        EXPECT_EQ(Contents(root + "/tiko.ini"), kOld);
        return;
    }
    EXPECT_EQ(read.Position(Slider::Consistency), 3) << warning;
    ASSERT_TRUE(saved.ok) << qPrintable(saved.reason);
    const QVariantMap settings = ReadWithQSettings(Contents(layout.realFile));
    EXPECT_EQ(settings.value("Options/Frame Rate"), "9");
    EXPECT_EQ(settings.value("Mine/keep"), "1");
    EXPECT_EQ(QFileInfo(path).isSymLink(), link); // a link stays a link
    EXPECT_EQ(ContentsIfAny(layout.untouched), untouched) << qPrintable(layout.untouched);
    SliderPositions reread;
    SettingsStore().ReadPositions(reread);
    EXPECT_EQ(reread.Position(Slider::Consistency), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsLinks,
    ::testing::Values(
        // ~/.config a relative link into a dotfiles folder, the file a relative link from there.
        LinkCase{"dotfilesLayout",
                 [](const QString& root) {
                     Link("dotfiles/config", root + "/H/.config");
                     WriteMaking(root + "/H/dotfiles/tiko.ini", kOld);
                     Link("../tiko.ini", root + "/H/dotfiles/config/Brenk Tiko.ini");
                     return Layout{root + "/H/.config", root + "/H/dotfiles/tiko.ini",
                                   root + "/H/tiko.ini"};
                 },
                 ""},
        // ".." after a linked folder is the parent of the folder it links to.
        LinkCase{"dotDotAfterALinkedFolder",
                 [](const QString& root) {
                     QDir().mkpath(root + "/x/real/sub");
                     Link(root + "/x/real/sub", root + "/x/linkdir");
                     WriteMaking(root + "/x/real/x.ini", kOld);
                     WriteMaking(root + "/x/x.ini", "[Options]\nFrame%20Rate=7\n");
                     Link(root + "/x/linkdir/../x.ini", root + "/config/Brenk Tiko.ini");
                     return Layout{root + "/config", root + "/x/real/x.ini", root + "/x/x.ini"};
                 },
                 ""},
        // The same in the configuration folder's own name: XDG_CONFIG_HOME=lnk/..
        LinkCase{"dotDotAfterALinkedConfigHome",
                 [](const QString& root) {
                     QDir().mkpath(root + "/real/sub");
                     Link(root + "/real/sub", root + "/lnk");
                     WriteMaking(root + "/real/Brenk Tiko.ini", kOld);
                     WriteMaking(root + "/Brenk Tiko.ini", "[Options]\nFrame%20Rate=7\n");
                     return Layout{root + "/lnk/..", root + "/real/Brenk Tiko.ini",
                                   root + "/Brenk Tiko.ini"};
                 },
                 ""},
        LinkCase{"chainOf15", [](const QString& root) { return Chain(root, 15); }, ""},
        LinkCase{"chainOf16", [](const QString& root) { return Chain(root, 16); }, ""},
        LinkCase{"chainOf40", [](const QString& root) { return Chain(root, 40); }, ""},
        LinkCase{"chainOf41",
                 [](const QString& root) {
                     Layout layout = Chain(root, 41);
                     layout.realFile.clear();
                     return layout;
                 },
                 "more than 40 symbolic links"},
        LinkCase{"sameFolderLink40Times",
                 [](const QString& root) { return ThroughTheSameLink(root, 40); }, ""},
        // No circle: each pass leaves less of the path to go. Just too many links.
        LinkCase{"sameFolderLink41Times",
                 [](const QString& root) {
                     Layout layout = ThroughTheSameLink(root, 41);
                     layout.realFile.clear();
                     WriteMaking(root + "/tiko.ini", kOld);
                     return layout;
                 },
                 "more than 40 symbolic links"},
        LinkCase{"circle",
                 [](const QString& root) {
                     WriteMaking(root + "/tiko.ini", kOld);
                     Link("b", root + "/config/a");
                     Link("a", root + "/config/b");
                     Link("a", root + "/config/Brenk Tiko.ini");
                     return Layout{root + "/config", {}, {}};
                 },
                 "go round in a circle"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tiko::testing
