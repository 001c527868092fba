// SPDX-License-Identifier: MIT
#include "CarImageTable.h"

namespace tiko {

namespace {

CarRecord TemplateRecord(Lane lane) {
    const LaneGeometry& geometry = Geometry(lane);
    return CarRecord{geometry.templateLeft, geometry.templateTop, false, std::nullopt};
}

} // namespace

CarImageTable::CarImageTable() {
    north_.templateRecord = TemplateRecord(Lane::North);
    south_.templateRecord = TemplateRecord(Lane::South);
}

CarImageError CarImageTable::CreateCar(Lane lane, double k) {
    const auto element = ElementNumber(k);
    if (!element) {
        return CarImageError::IndexOutOfRange;
    }
    if (Find(lane, k).ok()) {
        return CarImageError::ElementExists;
    }
    LaneImages& images = Images(lane);
    if (images.cars.Empty()) {
        images.cars.Restart(*element);
    }
    images.cars.ExtendTo(*element, CarSlot{});
    images.cars[*element] = CarSlot{images.templateRecord, true};
    return CarImageError::None;
}

// Removing an image at either end of the window shrinks it past every gap left by images that
// were never created, so the window spans only the cars still on the road.
CarImageError CarImageTable::DestroyCar(Lane lane, double k) {
    const auto found = Find(lane, k);
    if (!found.ok()) {
        return found.error;
    }
    const std::int64_t element = *ElementNumber(k);
    if (element == 0) {
        return CarImageError::None; // the template lives as long as the table
    }
    IndexWindow<CarSlot>& cars = Images(lane).cars;
    cars[element].exists = false;
    while (!cars.Empty() && !cars[cars.Front()].exists) {
        cars.DropFront();
    }
    while (!cars.Empty() && !cars[cars.End() - 1].exists) {
        cars.DropBack();
    }
    return CarImageError::None;
}

} // namespace tiko
