#pragma once

#include "CarImages.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tiko {

struct CarRecord {
    float left = 0;
    float top = 0; // exact twips, as written
    bool visible = false;
    std::optional<int> cell; // empty while the image shows its template's own picture

    bool operator==(const CarRecord&) const = default;
};

// The car images as a table of records per lane, keyed by element number. It serves as the
// headless form of the images and as the model the road window paints from.
class CarImageTable : public CarImages {
  public:
    using Elements = std::map<std::int64_t, CarRecord>;

    CarImageTable();

    CarImageError CreateCar(Lane lane, double k) override;
    CarImageResult<bool> CarExists(Lane lane, double k) override;
    CarImageError SetCarLeft(Lane lane, double k, float left) override;
    CarImageError SetCarTop(Lane lane, double k, float top) override;
    CarImageResult<float> GetCarTop(Lane lane, double k) override;
    CarImageError ShowCar(Lane lane, double k) override;
    CarImageError SetCarCell(Lane lane, double k, int cell) override;
    CarImageError DestroyCar(Lane lane, double k) override;

    // Every existing element of the lane in index order, the template (element 0) first.
    const Elements& ElementsOf(Lane lane) const { return lane == Lane::North ? north_ : south_; }

  private:
    Elements& MutableElementsOf(Lane lane) { return lane == Lane::North ? north_ : south_; }
    // Finds element k, or reports why it cannot be reached.
    CarImageResult<CarRecord*> Find(Lane lane, double k);
    template <typename Change> CarImageError Update(Lane lane, double k, Change change);

    Elements north_;
    Elements south_;
};

// Converts a car index to an element number; empty when the index names no possible element.
std::optional<std::int64_t> ElementNumber(double k);

} // namespace tiko
