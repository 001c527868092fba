// SPDX-License-Identifier: MIT
#include "tiko/ApplicationStart.h"

#include "tiko/CommandLine.h"

#include <QApplication>
#include <cstdlib>
#include <vector>

namespace tiko {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt calls a message handler without context of its own, so the start's state is the file's.
QString unopenedText;
std::vector<HeldMessage> held;

// A start that fails ends in a fatal message; what came before it explains Qt's failure in Qt's
// words and is dropped with it.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The half-built application must not be torn down: end without running destructors.
        std::_Exit(Print(kTikoProgram, {1, unopenedText}));
    }
    held.push_back({type, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const QString& unopened) {
    unopenedText = unopened;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
    return app;
}

} // namespace tiko
