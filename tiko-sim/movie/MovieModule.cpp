// SPDX-License-Identifier: MIT
#include "tiko-sim/movie/MovieModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace tiko {

namespace {

// Gives the texts of this file their translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tiko::MovieModule)
};

// Where the module lies relative to the program's folder, as the build places both.
constexpr const char* kModuleFromProgram = TIKO_MOVIE_MODULE;

QString LoadError() {
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}

} // namespace

const MovieModule* MovieModule::Load(QString& reason) {
    static const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + kModuleFromProgram);
    static QString failure;
    static const MovieModule* const module = []() -> const MovieModule* {
        // Never closed: the movies it starts live until the program ends.
        void* handle = dlopen(QFile::encodeName(path), RTLD_NOW | RTLD_LOCAL);
        auto start = handle ? reinterpret_cast<StartFunction>(dlsym(handle, kStartName)) : nullptr;
        if (!start) {
            failure =
                Text::tr("the movie's encoder %1 cannot be loaded: %2").arg(path, LoadError());
            return nullptr;
        }
        return new MovieModule(start);
    }();
    if (!module) {
        reason = failure;
    }
    return module;
}

std::unique_ptr<Movie> MovieModule::Start(const QString& path, const MovieFrames& frames,
                                          QString& reason) const {
    return std::unique_ptr<Movie>(start_(path, frames, reason));
}

} // namespace tiko
