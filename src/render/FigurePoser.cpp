/*
 * Builds a figure out of simple shapes for one moment of a pose. Pose turns the pose and the time
 * into joint angles, PoseFigure blends in the carrying arms and chains frames from the root
 * through hips, torso and limbs, and Builder records a shape, matrix and colour per part. Nothing
 * is kept between calls, so equal input gives equal parts. Lengths are metres at kReferenceHeight,
 * and the root's scale fits them to the figure.
 */
#include "render/FigurePoser.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Figure.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kReferenceHeight = 1.9f;  // metres from the soles to the top of the hair below

float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Joint angles in degrees; a positive pitch swings a limb forward (+Z), a positive roll outwards.
struct Joints {
    float hipHeight = 0.84f;  // metres at the reference height
    float bob = 0.0f;
    float lean = 0.0f;  // torso pitch forward
    float thigh[2] = {0, 0};
    float knee[2] = {0, 0};  // bend, lower leg swings back
    float arm[2] = {0, 0};
    float armRoll[2] = {6, 6};
    float elbow[2] = {0, 0};  // bend, forearm swings forward
    bool lying = false;
};

// Cases set just what differs from the defaults in Joints, so a value left out means a straight,
// upright joint. Movement comes from sines of t alone, with no state to advance.
Joints Pose(engine::Pose pose, float t) {
    Joints joints;
    switch (pose) {
        case engine::Pose::Idle: {
            const float breath = std::sin(t * 2.0f);
            joints.arm[0] = joints.arm[1] = 2.0f * breath;
            joints.bob = 0.004f * breath;
            break;
        }
        case engine::Pose::Walk: {
            // 1.6 full strides per unit of t.
            const float phase = t * 2.0f * kPi * 1.6f;
            const float swing = std::sin(phase);
            joints.thigh[0] = 28.0f * swing;
            joints.thigh[1] = -28.0f * swing;
            // The knee bends further while its thigh is behind the body, to lift the foot: at
            // swing -1 the thigh is at -28 and the knee at 45 degrees, at swing 1 they are at 28
            // and 10.
            joints.knee[0] = 10.0f + std::max(0.0f, -swing) * 35.0f;
            joints.knee[1] = 10.0f + std::max(0.0f, swing) * 35.0f;
            // Arms swing against the leg of the same side.
            joints.arm[0] = -24.0f * swing;
            joints.arm[1] = 24.0f * swing;
            joints.elbow[0] = joints.elbow[1] = 15.0f;
            // Highest when the legs pass each other (swing 0), so the body rises twice in a
            // stride.
            joints.bob = 0.03f * std::abs(std::cos(phase));
            joints.lean = 4.0f;
            break;
        }
        case engine::Pose::Sleep:
            joints.lying = true;
            joints.arm[0] = joints.arm[1] = 0.0f;
            joints.armRoll[0] = joints.armRoll[1] = 4.0f;
            joints.bob = 0.01f * std::sin(t * 1.5f);
            break;
        case engine::Pose::Clean: {
            const float wipe = std::sin(t * 7.0f);
            joints.lean = 18.0f;
            joints.arm[0] = 55.0f + 10.0f * wipe;
            joints.arm[1] = 55.0f - 10.0f * wipe;
            // One arm rolls outwards while the other rolls inwards, so both hands sweep to the
            // same side.
            joints.armRoll[0] = 10.0f + 18.0f * wipe;
            joints.armRoll[1] = 10.0f - 18.0f * wipe;
            joints.elbow[0] = joints.elbow[1] = 20.0f;
            joints.thigh[0] = joints.thigh[1] = 12.0f;
            // Twice the thigh's angle: the shin leans back as far as the thigh leans forward,
            // which keeps the feet under the hips.
            joints.knee[0] = joints.knee[1] = 24.0f;
            joints.hipHeight = 0.8f;
            break;
        }
        case engine::Pose::Sit:
            // With level thighs and upright shins the hips sit about one lower leg above the
            // floor.
            joints.hipHeight = 0.47f;
            joints.thigh[0] = joints.thigh[1] = 88.0f;
            joints.knee[0] = joints.knee[1] = 88.0f;
            joints.arm[0] = joints.arm[1] = 22.0f;
            joints.elbow[0] = joints.elbow[1] = 40.0f;
            joints.bob = 0.004f * std::sin(t * 2.0f);
            break;
        case engine::Pose::Reception: {
            const float type = std::sin(t * 9.0f);
            joints.arm[0] = 38.0f + 4.0f * type;
            joints.arm[1] = 38.0f - 4.0f * type;
            joints.elbow[0] = joints.elbow[1] = 45.0f;
            joints.lean = 6.0f;
            break;
        }
        case engine::Pose::Carry:
            joints.arm[0] = joints.arm[1] = 75.0f;
            joints.elbow[0] = joints.elbow[1] = 10.0f;
            joints.armRoll[0] = joints.armRoll[1] = 0.0f;
            break;
    }
    return joints;
}

// Turns within m's own frame, so later parts follow. A positive angle tips what points up towards
// +Z but what hangs down towards -Z: the lean and the knees use it as it is, while thighs, arms
// and elbows need it negated.
glm::mat4 RotateX(const glm::mat4& m, float degrees) {
    return glm::rotate(m, Radians(degrees), glm::vec3(1, 0, 0));
}
glm::mat4 RotateZ(const glm::mat4& m, float degrees) {
    return glm::rotate(m, Radians(degrees), glm::vec3(0, 0, 1));
}

class Builder {
public:
    explicit Builder(std::vector<FigurePart>& parts) : _parts(parts) {}
    void Add(engine::MeshShape shape, const glm::mat4& frame, glm::vec3 centre, glm::vec3 size,
             glm::vec4 color) {
        // The scale comes last, so size stretches the part alone and leaves centre in the frame's
        // own units.
        _parts.push_back({shape, glm::scale(glm::translate(frame, centre), size), color});
    }

private:
    std::vector<FigurePart>& _parts;
};

}  // namespace

std::vector<FigurePart> PoseFigure(const engine::Figure& figure, engine::Pose pose, float time,
                                   float carryWeight) {
    using engine::MeshShape;
    Joints joints = Pose(pose, time);
    const float carry = std::clamp(carryWeight, 0.0f, 1.0f);
    for (int side = 0; side < 2; ++side) {
        // Moves the joint from the pose's angle to the carrying one: an arm at -24 with carry 0.5
        // goes to -24 + 104 * 0.5 = 28 degrees. Legs and lean stay untouched, so a figure can walk
        // while it carries.
        joints.arm[side] += (80.0f - joints.arm[side]) * carry;
        joints.armRoll[side] += (-4.0f - joints.armRoll[side]) * carry;
        joints.elbow[side] += (12.0f - joints.elbow[side]) * carry;
    }

    std::vector<FigurePart> parts;
    parts.reserve(20);
    Builder add(parts);
    // The lower limit keeps the scale above zero; a height of 1.71 gives 0.9.
    const float scale = std::max(figure.Height, 0.1f) / kReferenceHeight;
    glm::mat4 root = glm::scale(glm::mat4(1.0f), glm::vec3(scale));
    if (joints.lying) {
        // On the back, head at the origin (the pillow), feet along +Z, just above the mattress.
        root = glm::translate(root, glm::vec3(0.0f, 0.14f + joints.bob, 1.62f));
        // Height h now lies at z = 1.62 - h and the front faces up: the soles come to 1.62 and the
        // head's centre, at 0.84 + 0.56 + 0.26 = 1.66, to -0.04.
        root = RotateX(root, -90.0f);
    } else {
        root = glm::translate(root, glm::vec3(0.0f, joints.bob, 0.0f));
    }

    const glm::vec4 shoe{0.18f, 0.16f, 0.16f, 1.0f};
    const glm::vec4 eye{0.1f, 0.1f, 0.12f, 1.0f};
    const glm::mat4 hips = glm::translate(root, glm::vec3(0.0f, joints.hipHeight, 0.0f));

    for (int side = 0; side < 2; ++side) {
        // Side 0 is -X, side 1 is +X, here and for the arms.
        const float x = side == 0 ? -0.1f : 0.1f;
        glm::mat4 thigh = RotateX(glm::translate(hips, glm::vec3(x, 0.0f, 0.0f)), -joints.thigh[side]);
        add.Add(MeshShape::Capsule, thigh, {0, -0.21f, 0}, {0.17f, 0.5f, 0.17f}, figure.Trousers);
        // The knee sits at the thigh's lower end, so the shin and the shoe inherit the hip's
        // swing.
        glm::mat4 shin = RotateX(glm::translate(thigh, glm::vec3(0, -0.42f, 0)), joints.knee[side]);
        add.Add(MeshShape::Capsule, shin, {0, -0.2f, 0}, {0.15f, 0.46f, 0.15f}, figure.Trousers);
        add.Add(MeshShape::Box, shin, {0, -0.4f, 0.05f}, {0.13f, 0.08f, 0.24f}, shoe);
    }

    // The lean starts above the hips: torso, head and arms tilt while the legs stay in place.
    const glm::mat4 torso = RotateX(hips, joints.lean);
    if (figure.Female) {
        add.Add(MeshShape::Cylinder, hips, {0, -0.12f, 0}, {0.42f, 0.3f, 0.32f}, figure.Trousers);
    }
    add.Add(MeshShape::Capsule, torso, {0, 0.3f, 0}, {0.44f, 0.68f, 0.28f}, figure.Shirt);
    // An alpha of zero means the figure has no apron; the hat below follows the same rule.
    if (figure.Apron.a > 0.0f) {
        add.Add(MeshShape::Box, torso, {0, 0.14f, 0.13f}, {0.34f, 0.46f, 0.04f}, figure.Apron);
    }

    const glm::mat4 neck = glm::translate(torso, glm::vec3(0, 0.56f, 0));
    add.Add(MeshShape::Cylinder, neck, {0, 0.04f, 0}, {0.1f, 0.08f, 0.1f}, figure.Skin);
    // A big friendly head, turned a little up so the face shows to a camera above.
    const glm::mat4 head = RotateX(glm::translate(neck, glm::vec3(0, 0.26f, 0.0f)), -8.0f);
    add.Add(MeshShape::Sphere, head, {0, 0, 0}, {0.38f, 0.38f, 0.36f}, figure.Skin);
    add.Add(MeshShape::Sphere, head, {-0.075f, 0.015f, 0.165f}, {0.05f, 0.065f, 0.03f}, eye);
    add.Add(MeshShape::Sphere, head, {0.075f, 0.015f, 0.165f}, {0.05f, 0.065f, 0.03f}, eye);
    // Larger than the head but set higher and further back, so the face stays uncovered.
    add.Add(MeshShape::Sphere, head, {0, 0.085f, -0.035f}, {0.4f, 0.27f, 0.38f}, figure.Hair);
    if (figure.Female) {
        add.Add(MeshShape::Capsule, head, {0, -0.1f, -0.12f}, {0.36f, 0.44f, 0.16f}, figure.Hair);
    }
    if (figure.Hat.a > 0.0f) {
        add.Add(MeshShape::Cylinder, head, {0, 0.16f, -0.01f}, {0.39f, 0.13f, 0.39f}, figure.Hat);
        add.Add(MeshShape::Box, head, {0, 0.12f, 0.2f}, {0.3f, 0.03f, 0.16f}, figure.Hat);
    }

    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        glm::mat4 shoulder = glm::translate(torso, glm::vec3(sign * 0.27f, 0.5f, 0.0f));
        // sign mirrors the roll, so a positive angle points outwards on both sides. The roll comes
        // before the pitch, which then swings the arm about the rolled axis; swapping the two
        // changes the pose.
        shoulder = RotateZ(shoulder, sign * joints.armRoll[side]);
        shoulder = RotateX(shoulder, -joints.arm[side]);
        add.Add(MeshShape::Capsule, shoulder, {0, -0.15f, 0}, {0.13f, 0.36f, 0.13f}, figure.Shirt);
        // The forearm hangs from the end of the upper arm, 0.3 below the shoulder, and adds its
        // bend to the arm's pitch.
        glm::mat4 elbow = RotateX(glm::translate(shoulder, glm::vec3(0, -0.3f, 0)), -joints.elbow[side]);
        add.Add(MeshShape::Capsule, elbow, {0, -0.14f, 0}, {0.11f, 0.32f, 0.11f}, figure.Skin);
    }
    return parts;
}

}  // namespace render
