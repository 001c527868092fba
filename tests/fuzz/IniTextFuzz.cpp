// SPDX-License-Identifier: MIT
// libFuzzer target, also run on its corpus by every test run. For any settings file, however
// hostile, QSettings reading a real file is the oracle: the program reads for its keys what
// QSettings reads, and once the program has set its keys QSettings reads every other key as
// before and the program's keys as set; the save is never refused.
#include "ini/IniSettings.h"
#include "ini/IniText.h"
#include "settings/SliderRecords.h"

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// Every key QSettings lists, with the value it gives for it. Each text gets a file name of its
// own: QSettings would hand back what it read before under a reused name.
QVariantMap ReadWithQSettings(const QByteArray& text) {
    static QTemporaryDir folder;
    static int files = 0;
    const QString path = folder.filePath(QString::number(++files) + ".ini");
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(text) == text.size(), "file written");
    file.close();
    QVariantMap values;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) {
            if (!key.split('/', Qt::SkipEmptyParts).isEmpty()) { // "/" names no key
                values.insert(key, settings.value(key));
            }
        }
    }
    QFile::remove(path);
    return values;
}

// Whether QSettings looks a key up as one of the program's: it ignores extra slashes.
bool IsProgramKey(const QString& key) {
    const QString plain = key.split('/', Qt::SkipEmptyParts).join('/');
    return std::any_of(tiko::kSliders.begin(), tiko::kSliders.end(), [&](const auto& setting) {
        return plain == QString(tiko::kSettingsSection) + '/' + setting.key;
    });
}

// Values compared as stored, so that a NaN equals itself.
QByteArray Stored(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

bool Same(const QVariant& a, const QVariant& b) {
    return Stored(a) == Stored(b);
}

// New positions that vary with the file, within each slider's range.
tiko::IniValues NewValues(const QByteArray& file) {
    unsigned seed = std::accumulate(file.begin(), file.end(), 0u,
                                    [](unsigned sum, char c) { return sum * 31 + uchar(c); });
    tiko::IniValues values;
    for (const tiko::SliderRecord& setting : tiko::kSliders) {
        const unsigned span = setting.maximum - setting.minimum + 1;
        values.emplace_back(setting.key, QString::number(setting.minimum + seed % span));
        seed /= span;
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QVariantMap before = ReadWithQSettings(file);
    const auto read = tiko::ReadIniSettings(file);
    Require(read.has_value(), "the program reads the file");
    for (const tiko::SliderRecord& setting : tiko::kSliders) {
        const QString key = QString(tiko::kSettingsSection) + '/' + setting.key;
        Require(read->contains(key) == before.contains(key), "the same keys are read");
        Require(Same(read->value(key), before.value(key)), "the same values are read");
    }

    const tiko::IniValues values = NewValues(file);
    const QByteArray saved = tiko::WithIniValues(file, tiko::kSettingsSection, values);
    const QVariantMap after = ReadWithQSettings(saved);
    for (const QString& key : before.keys() + after.keys()) {
        if (!IsProgramKey(key)) {
            Require(before.contains(key) == after.contains(key), "no other key comes or goes");
            Require(Same(before.value(key), after.value(key)), "no other key changes");
        }
    }
    for (const auto& [key, value] : values) {
        const QVariant stored = after.value(QString(tiko::kSettingsSection) + '/' + key);
        Require(Same(stored, value), "the program's keys read as set");
    }
    Require(tiko::EditIniValues(file, tiko::kSettingsSection, values).contents == saved,
            "the checked save agrees");
    return 0;
}
