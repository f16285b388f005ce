#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent (local) and to the world.
// The hierarchy itself lives in GameObject; Transform reads it. The world matrix and rotation are
// kept until this transform or one of its ancestors changes (or the object moves to another
// parent), so reading them again costs nothing.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;  // world +Z of this transform
    glm::vec3 Right() const;    // world +X
    glm::vec3 Up() const;       // world +Y

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;
    // Counts the times the world matrix was worked out (working it out first if it must be): while
    // the count stays, LocalToWorldMatrix() returns the very same matrix.
    uint64_t WorldMatrixVersion() const {
        if (_dirty) Refresh();
        return _refreshes;
    }
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;

    // Turns +Z towards the point, keeping +Y as close to world up as possible.
    void LookAt(const glm::vec3& worldPoint);

    // The world pose of this transform and its descendants has to be worked out again: one of
    // their local poses or parents changed. Setters and reparenting call it.
    void Invalidate();

private:
    // Only the world matrices: a local position changed, which turns nothing.
    void InvalidatePlacement();
    void Refresh() const;

    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // Worked out on demand. While dirty, every descendant is dirty too, so invalidating stops at
    // the first transform already dirty. The world rotation has a flag of its own, as moving a
    // transform leaves it as it was; the inverse matrix is worked out again after the matrix was.
    mutable bool _dirty = true;
    mutable bool _rotationDirty = true;
    mutable bool _inverseDirty = true;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable uint64_t _refreshes = 0;
};

}  // namespace engine
