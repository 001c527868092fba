// SPDX-License-Identifier: MIT
#include "Lane.h"

namespace tiko {

const char* LaneName(Lane lane) {
    return lane == Lane::North ? "north" : "south";
}

} // namespace tiko
