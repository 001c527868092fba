// SPDX-License-Identifier: MIT
#include "tiko/QtArguments.h"

#include "tiko/QtOptions.h"

#include <algorithm>
#include <string_view>

namespace tiko {

namespace {

// Copies the command line into strings of its own, cutting a joined value off those Qt options
// that take one, and then builds an argv over the copies. The pointers come last because a growing
// vector would move the strings and could leave earlier pointers dangling.
bool TakesAValue(std::string_view name) {
    return std::any_of(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(),
                       [name](const char* option) { return name == option; });
}

} // namespace

QtArguments::QtArguments(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The program's name counts as having no dashes, so it is copied whole whatever it looks
        // like.
        const std::size_t dashes = i > 0 ? argument.find_first_not_of('-') : 0;
        const std::string_view name =
            dashes == 1 || dashes == 2 ? argument.substr(dashes) : std::string_view();
        const std::size_t equals = name.find('=');
        // With --display=:1, dashes is 2 and equals is 7, which gives --display and :1.
        if (equals != std::string_view::npos && TakesAValue(name.substr(0, equals))) {
            arguments_.emplace_back(argument.substr(0, dashes + equals));
            arguments_.emplace_back(name.substr(equals + 1));
            continue;
        }
        arguments_.emplace_back(argument);
        if (TakesAValue(name) && i + 1 < argc) {
            arguments_.emplace_back(argv[++i]); // the value, whatever it looks like
        }
    }
    for (std::string& argument : arguments_) {
        pointers_.push_back(argument.data());
    }
    argc_ = static_cast<int>(arguments_.size());
    pointers_.push_back(nullptr); // argv[argc] is a null pointer, as main's is
}

} // namespace tiko
