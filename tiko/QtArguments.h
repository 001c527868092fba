// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tiko {

// The command line as Qt is to read it. Qt takes the value of one of its own options only as the
// next argument ("-display :1"), while the program's parser also takes it joined ("-display=:1",
// "--display=:1"); such arguments are split in two, so that Qt does what the parser accepted.
class QtArguments {
  public:
    QtArguments(int argc, char** argv);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;

    // Qt's applications take these by reference and may remove the options they consume.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace tiko
