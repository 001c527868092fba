// SPDX-License-Identifier: MIT
#pragma once

#include "sim/CarImages.h"
#include "sim/IndexWindow.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tiko {

struct CarRecord {
    float left = 0;
    float top = 0; // exact twips, as written
    bool visible = false;
    std::optional<int> cell; // empty while the image shows its template's own picture

    bool operator==(const CarRecord&) const = default;
};

// The car images as records, per lane: the template, and the cars in a window addressed by
// their index, which the generator adds at the newest end and the frame loop removes at the
// oldest. It serves as the headless form of the images and as the model the road window paints
// from; the class is final so that the frame loop's calls on it compile to direct code.
class CarImageTable final : public CarImages {
  public:
    CarImageTable();

    CarImageError CreateCar(Lane lane, CarIndex k) override;
    CarImageResult<bool> CarExists(Lane lane, CarIndex k) override {
        const auto found = Find(lane, k);
        if (found.error == CarImageError::IndexOutOfRange) {
            return {false, found.error};
        }
        return {found.ok(), CarImageError::None};
    }
    CarImageError SetCarLeft(Lane lane, CarIndex k, float left) override {
        return Update(lane, k, [left](CarRecord& record) { record.left = left; });
    }
    CarImageError SetCarTop(Lane lane, CarIndex k, float top) override {
        return Update(lane, k, [top](CarRecord& record) { record.top = top; });
    }
    CarImageResult<float> GetCarTop(Lane lane, CarIndex k) override {
        const auto found = Find(lane, k);
        return {found.ok() ? found.value->top : 0.0f, found.error};
    }
    CarImageError ShowCar(Lane lane, CarIndex k) override {
        return Update(lane, k, [](CarRecord& record) { record.visible = true; });
    }
    CarImageError SetCarCell(Lane lane, CarIndex k, int cell) override {
        return Update(lane, k, [cell](CarRecord& record) { record.cell = cell; });
    }
    CarImageError DestroyCar(Lane lane, CarIndex k) override;

    // Whether the lane's cars with an image are those from first to last and no others, so that
    // a pass over them finds each of its cars and no follower beyond the newest.
    bool HoldsExactly(Lane lane, CarIndex first, CarIndex last) const {
        const LaneImages& images = Images(lane);
        const auto cars = static_cast<std::size_t>(std::max<CarIndex>(last + 1 - first, 0));
        return images.held == cars && (cars == 0 || (first > 0 && images.cars.Front() == first &&
                                                     images.cars.End() == last + 1));
    }
    // The top of car k, which has an image, to read or move in place.
    float& TopOf(Lane lane, CarIndex k) { return Images(lane).cars[k].record.top; }

    const CarRecord& Template(Lane lane) const { return Images(lane).templateRecord; }
    // Visits every existing car image of the lane (not the template) in index order.
    template <typename Visit> void ForEachCar(Lane lane, Visit visit) const {
        Images(lane).cars.ForEach([&visit](std::int64_t index, const CarSlot& slot) {
            if (slot.car == index) {
                visit(index, slot.record);
            }
        });
    }
    // Car k's image, by its place in the ring alone, as the frame loop finds it; none where the
    // car has no image.
    const CarRecord* RecordOf(Lane lane, CarIndex k) const {
        const CarSlot& slot = Images(lane).cars[k];
        return slot.car == k && k > 0 ? &slot.record : nullptr;
    }
    // How many car slots the lane holds room for; it follows the cars on the road.
    std::size_t Capacity(Lane lane) const { return Images(lane).cars.Capacity(); }

  private:
    static constexpr CarIndex kNoCar = -1;
    static constexpr std::size_t kLeastRoom = 16;
    // A place in a lane's ring of images: the image of car `car`, or none. Only a place within
    // the window holds a car, so that a car's own place says whether it has an image.
    struct CarSlot {
        CarRecord record;
        CarIndex car = kNoCar;
    };
    struct LaneImages {
        CarRecord templateRecord;
        IndexWindow<CarSlot> cars{kLeastRoom};
        std::size_t held = 0; // the places in the window that hold a car
    };

    LaneImages& Images(Lane lane) { return lanes_[lane]; }
    const LaneImages& Images(Lane lane) const { return lanes_[lane]; }

    // Finds element k, or reports why it cannot be reached. The frame loop asks for cars on the
    // road four times per step, so that case is answered first, by the car's place in the ring
    // alone: the window always has room, and a place holds a car only within it.
    CarImageResult<CarRecord*> Find(Lane lane, CarIndex k) {
        CarSlot& slot = Images(lane).cars[k];
        if ((slot.car == k) & (k > 0)) {
            return {&slot.record, CarImageError::None};
        }
        return FindOffTheRoad(lane, k);
    }
    // The rest: the template, a missing element, an index that names no element.
    CarImageResult<CarRecord*> FindOffTheRoad(Lane lane, CarIndex k) {
        if (k < 0) {
            return {nullptr, CarImageError::IndexOutOfRange};
        }
        if (k == 0) {
            return {&Images(lane).templateRecord, CarImageError::None};
        }
        return {nullptr, CarImageError::MissingElement};
    }

    template <typename Change> CarImageError Update(Lane lane, CarIndex k, Change change) {
        const auto found = Find(lane, k);
        if (found.ok()) {
            change(*found.value);
        }
        return found.error;
    }

    PerLane<LaneImages> lanes_;
};

// Inline, since a virtual run creates and destroys a car four times a second in each lane.
inline CarImageError CarImageTable::CreateCar(Lane lane, CarIndex k) {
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
    ++images.held;
    return CarImageError::None;
}

// Removing an image at either end of the window shrinks it past every gap left by images that
// were never created, so the window spans only the cars still on the road.
inline CarImageError CarImageTable::DestroyCar(Lane lane, CarIndex k) {
    const auto found = Find(lane, k);
    if (!found.ok()) {
        return found.error;
    }
    if (k == 0) {
        return CarImageError::None; // the template lives as long as the table
    }
    IndexWindow<CarSlot>& cars = Images(lane).cars;
    cars[k].car = kNoCar;
    --Images(lane).held;
    while (!cars.Empty() && cars[cars.Front()].car == kNoCar) {
        cars.DropFront();
    }
    while (!cars.Empty() && cars[cars.End() - 1].car == kNoCar) {
        cars.DropBack();
    }
    return CarImageError::None;
}

} // namespace tiko
