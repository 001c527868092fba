// SPDX-License-Identifier: MIT
#include "sim/CarImageTable.h"

namespace tiko {

namespace {

CarRecord TemplateRecord(Lane lane) {
    const LaneGeometry& geometry = Geometry(lane);
    // CreateCar copies this record, so a new car stays hidden until ShowCar.
    return CarRecord{geometry.templateLeft, geometry.templateTop, false, std::nullopt};
}

} // namespace

CarImageTable::CarImageTable() {
    for (const Lane lane : kLanes) {
        // Element 0 lives outside the ring of cars, so held stays 0 here.
        lanes_[lane].templateRecord = TemplateRecord(lane);
    }
}

} // namespace tiko
