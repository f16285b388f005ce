/*
 * Works out world poses from local ones on demand and caches them. Setters change the local pose
 * and mark this transform and its descendants dirty; a later read refreshes the parents first,
 * then this one. World setters convert their value into the parent's space and go through the
 * local setters, so the marking happens in one place.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Stopping needs both flags: after a mere move the matrices are dirty but the rotations below
    // may still be cached as valid.
    if (_dirty && _rotationDirty) return;
    _dirty = true;
    _rotationDirty = true;
    for (size_t i = 0; i < _owner->ChildCount(); ++i) _owner->Child(i).GetTransform().Invalidate();
}

void Transform::InvalidatePlacement() {
    if (_dirty) return;
    _dirty = true;
    for (size_t i = 0; i < _owner->ChildCount(); ++i) _owner->Child(i).GetTransform().InvalidatePlacement();
}

void Transform::Refresh() const {
    const Transform* parent = Parent();
    // Asking the parent for its matrix refreshes it first, so a clean transform has only clean
    // ancestors. The early stop in the invalidating methods relies on that.
    _localToWorld = parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    _dirty = false;
    _inverseDirty = true;
    ++_refreshes;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    _owner->MarkLayoutChanged();  // a rectangle's placement reads it
    InvalidatePlacement();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    const glm::quat normalized = glm::normalize(rotation);
    // Compared after normalizing, since the stored rotation is normalized too; a scaled copy of
    // the same quaternion then changes nothing.
    if (normalized == _localRotation) return;
    _localRotation = normalized;
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    const glm::quat rotation = EulerToQuat(degrees);
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    Invalidate();
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    // With a parent at (10, 0, 0) scaled by 2, a local (1, 0, 0) is at (12, 0, 0) in the world.
    // SetPosition goes the other way.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    if (_rotationDirty) {
        const Transform* parent = Parent();
        _worldRotation = parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
        _rotationDirty = false;
    }
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    // Rotation() multiplies parent by local, so the parent's inverse has to stand on the left to
    // cancel it.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies the scales axis by axis and leaves rotations out, so skew from a rotated child of
    // an unevenly scaled parent does not show here.
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::mat4 Transform::LocalMatrix() const {
    // Applied right to left: scale, then rotation, then translation, so a local scale does not
    // stretch the local position.
    return glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1.0f), _localScale);
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) Refresh();
    return _localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Must come before the test below, because a refresh of the matrix is what marks the inverse
    // as stale.
    const glm::mat4& world = LocalToWorldMatrix();
    if (_inverseDirty) {
        _worldToLocal = glm::inverse(world);
        _inverseDirty = false;
    }
    return _worldToLocal;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

void Transform::LookAt(const glm::vec3& worldPoint) {
    const glm::vec3 direction = worldPoint - Position();
    // A point at this position gives no direction, and normalizing it would divide by about zero;
    // the rotation stays.
    if (glm::length(direction) < 1e-6f) return;
    glm::vec3 up(0, 1, 0);
    // Looking straight up or down makes the direction parallel to +Y and the cross product zero,
    // so +Z serves as up instead.
    if (glm::length(glm::cross(glm::normalize(direction), up)) < 1e-6f) up = glm::vec3(0, 0, 1);
    // quatLookAtLH points +Z along the direction, which is this engine's forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

}  // namespace engine
