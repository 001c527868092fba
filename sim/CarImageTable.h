// SPDX-License-Identifier: MIT
#pragma once

#include "CarImages.h"
#include "IndexWindow.h"

#include <cmath>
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

// Converts a car index to an element number; empty when the index names no possible element.
// Indices are whole numbers, so rounding (to the nearest, ties to even) loses nothing. lrint is
// one instruction here: the simulation is built without errno for mathematical functions.
inline std::optional<std::int64_t> ElementNumber(double k) {
    constexpr double kLargestElement = 9007199254740992.0; // 2^53: doubles stay whole up to here
    if (!(k >= 0 && k <= kLargestElement)) {
        return std::nullopt;
    }
    return std::lrint(k);
}

// The car images as records, per lane: the template, and the cars in a window addressed by
// their index, which the generator adds at the newest end and the frame loop removes at the
// oldest. It serves as the headless form of the images and as the model the road window paints
// from; the class is final so that the frame loop's calls on it compile to direct code.
class CarImageTable final : public CarImages {
  public:
    CarImageTable();

    CarImageError CreateCar(Lane lane, double k) override;
    CarImageResult<bool> CarExists(Lane lane, double k) override {
        const auto found = Find(lane, k);
        if (found.error == CarImageError::IndexOutOfRange) {
            return {false, found.error};
        }
        return {found.ok(), CarImageError::None};
    }
    CarImageError SetCarLeft(Lane lane, double k, float left) override {
        return Update(lane, k, [left](CarRecord& record) { record.left = left; });
    }
    CarImageError SetCarTop(Lane lane, double k, float top) override {
        return Update(lane, k, [top](CarRecord& record) { record.top = top; });
    }
    CarImageResult<float> GetCarTop(Lane lane, double k) override {
        const auto found = Find(lane, k);
        return {found.ok() ? found.value->top : 0.0f, found.error};
    }
    CarImageError ShowCar(Lane lane, double k) override {
        return Update(lane, k, [](CarRecord& record) { record.visible = true; });
    }
    CarImageError SetCarCell(Lane lane, double k, int cell) override {
        return Update(lane, k, [cell](CarRecord& record) { record.cell = cell; });
    }
    CarImageError DestroyCar(Lane lane, double k) override;

    const CarRecord& Template(Lane lane) const { return Images(lane).templateRecord; }
    // Visits every existing car image of the lane (not the template) in index order.
    template <typename Visit> void ForEachCar(Lane lane, Visit visit) const {
        Images(lane).cars.ForEach([&visit](std::int64_t index, const CarSlot& slot) {
            if (slot.exists) {
                visit(index, slot.record);
            }
        });
    }
    // How many car slots the lane holds room for; it follows the cars on the road.
    std::size_t Capacity(Lane lane) const { return Images(lane).cars.Capacity(); }

  private:
    struct CarSlot {
        CarRecord record;
        bool exists = false;
    };
    struct LaneImages {
        CarRecord templateRecord;
        IndexWindow<CarSlot> cars;
    };

    LaneImages& Images(Lane lane) { return lane == Lane::North ? north_ : south_; }
    const LaneImages& Images(Lane lane) const { return lane == Lane::North ? north_ : south_; }

    // Finds element k, or reports why it cannot be reached. The frame loop asks for cars on the
    // road four times per step, so that case is answered first, by index arithmetic alone.
    CarImageResult<CarRecord*> Find(Lane lane, double k) {
        // A car's element number is at least 1 and the window ends below 2^53, so an index that
        // rounds into the window is one that ElementNumber() accepts, and no range check is due.
        const std::int64_t element = std::lrint(k);
        IndexWindow<CarSlot>& cars = Images(lane).cars;
        if (cars.Contains(element) && cars[element].exists) {
            return {&cars[element].record, CarImageError::None};
        }
        return FindOffTheRoad(lane, k);
    }
    // The rest: the template, a missing element, an index that names no element.
    CarImageResult<CarRecord*> FindOffTheRoad(Lane lane, double k) {
        const auto element = ElementNumber(k);
        if (!element) {
            return {nullptr, CarImageError::IndexOutOfRange};
        }
        if (*element == 0) {
            return {&Images(lane).templateRecord, CarImageError::None};
        }
        return {nullptr, CarImageError::MissingElement};
    }

    template <typename Change> CarImageError Update(Lane lane, double k, Change change) {
        const auto found = Find(lane, k);
        if (found.ok()) {
            change(*found.value);
        }
        return found.error;
    }

    LaneImages north_;
    LaneImages south_;
};

} // namespace tiko
