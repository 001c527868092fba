// SPDX-License-Identifier: MIT
#include "sim/CarImageTable.h"

namespace tiko {

namespace {

CarRecord TemplateRecord(Lane lane) {
    const LaneGeometry& geometry = Geometry(lane);
    return CarRecord{geometry.templateLeft, geometry.templateTop, false, std::nullopt};
}

} // namespace

CarImageTable::CarImageTable() {
    for (const Lane lane : kLanes) {
        lanes_[lane].templateRecord = TemplateRecord(lane);
    }
}

CarImageError CarImageTable::CreateCar(Lane lane, CarIndex k) {
    if (k < 0) {
        return CarImageError::IndexOutOfRange;
    }
    if (Find(lane, k).ok()) {
        return CarImageError::ElementExists;
    }
    LaneImages& images = Images(lane);
    if (images.cars.Empty()) {
        images.cars.Restart(k);
    }
    images.cars.ExtendTo(k, CarSlot{});
    images.cars[k] = CarSlot{images.templateRecord, k};
    return CarImageError::None;
}

// Removing an image at either end of the window shrinks it past every gap left by images that
// were never created, so the window spans only the cars still on the road.
CarImageError CarImageTable::DestroyCar(Lane lane, CarIndex k) {
    const auto found = Find(lane, k);
    if (!found.ok()) {
        return found.error;
    }
    if (k == 0) {
        return CarImageError::None; // the template lives as long as the table
    }
    IndexWindow<CarSlot>& cars = Images(lane).cars;
    cars[k].car = kNoCar;
    while (!cars.Empty() && cars[cars.Front()].car == kNoCar) {
        cars.DropFront();
    }
    while (!cars.Empty() && cars[cars.End() - 1].car == kNoCar) {
        cars.DropBack();
    }
    return CarImageError::None;
}

} // namespace tiko
