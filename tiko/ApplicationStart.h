// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace tiko {

// Starts Qt's application, which opens the window platform's display. Where that display cannot
// be opened (no server there, or one that turns the program away), Qt would abort with a page of
// advice and status 134; instead the program says `unopened` after its name, one line on
// standard error, and ends with status 1. What Qt says while a start succeeds is passed on.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const QString& unopened);

} // namespace tiko
