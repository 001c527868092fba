#include "CarImageTable.h"

#include <cmath>

namespace tiko {

namespace {

// Doubles hold whole numbers exactly up to 2^53; past that an index cannot name one element.
constexpr double kLargestElement = 9007199254740992.0;

CarRecord TemplateRecord(Lane lane) {
    const LaneGeometry& geometry = Geometry(lane);
    return CarRecord{geometry.templateLeft, geometry.templateTop, false, std::nullopt};
}

} // namespace

std::optional<std::int64_t> ElementNumber(double k) {
    if (!(k >= 0 && k <= kLargestElement)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::nearbyint(k));
}

CarImageTable::CarImageTable() {
    north_.emplace(0, TemplateRecord(Lane::North));
    south_.emplace(0, TemplateRecord(Lane::South));
}

CarImageResult<CarRecord*> CarImageTable::Find(Lane lane, double k) {
    const auto element = ElementNumber(k);
    if (!element) {
        return {nullptr, CarImageError::IndexOutOfRange};
    }
    auto found = MutableElementsOf(lane).find(*element);
    if (found == MutableElementsOf(lane).end()) {
        return {nullptr, CarImageError::MissingElement};
    }
    return {&found->second, CarImageError::None};
}

template <typename Change> CarImageError CarImageTable::Update(Lane lane, double k, Change change) {
    auto found = Find(lane, k);
    if (found.ok()) {
        change(*found.value);
    }
    return found.error;
}

CarImageError CarImageTable::CreateCar(Lane lane, double k) {
    const auto element = ElementNumber(k);
    if (!element) {
        return CarImageError::IndexOutOfRange;
    }
    Elements& elements = MutableElementsOf(lane);
    const bool created = elements.emplace(*element, elements.at(0)).second;
    return created ? CarImageError::None : CarImageError::ElementExists;
}

CarImageResult<bool> CarImageTable::CarExists(Lane lane, double k) {
    auto found = Find(lane, k);
    if (found.error == CarImageError::IndexOutOfRange) {
        return {false, found.error};
    }
    return {found.ok(), CarImageError::None};
}

CarImageError CarImageTable::SetCarLeft(Lane lane, double k, float left) {
    return Update(lane, k, [left](CarRecord& record) { record.left = left; });
}

CarImageError CarImageTable::SetCarTop(Lane lane, double k, float top) {
    return Update(lane, k, [top](CarRecord& record) { record.top = top; });
}

CarImageResult<float> CarImageTable::GetCarTop(Lane lane, double k) {
    auto found = Find(lane, k);
    return {found.ok() ? found.value->top : 0.0f, found.error};
}

CarImageError CarImageTable::ShowCar(Lane lane, double k) {
    return Update(lane, k, [](CarRecord& record) { record.visible = true; });
}

CarImageError CarImageTable::SetCarCell(Lane lane, double k, int cell) {
    return Update(lane, k, [cell](CarRecord& record) { record.cell = cell; });
}

CarImageError CarImageTable::DestroyCar(Lane lane, double k) {
    auto found = Find(lane, k);
    if (found.ok()) {
        MutableElementsOf(lane).erase(*ElementNumber(k));
    }
    return found.error;
}

} // namespace tiko
