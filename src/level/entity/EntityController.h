#pragma once

namespace engine {
class Transform;
}

namespace level {

// The purchase and upgrade predicates shared by places and staff.
class EntityUpdatableController {
public:
    virtual ~EntityUpdatableController() = default;

    static bool IsPurchasable(bool isAreaPurchased, int currentValue, int targetValue) {
        return isAreaPurchased && currentValue >= targetValue;
    }
    static bool IsUpdatable(bool isMaxed, int currentProgress, int targetUpdateProgress) {
        return !isMaxed && currentProgress >= targetUpdateProgress;
    }
};

// A place with a position in the hotel and the side the camera takes near it.
class EntityController : public EntityUpdatableController {
public:
    int CameraAngleSign = 0;
    virtual engine::Transform& Transform() const = 0;
};

}  // namespace level
