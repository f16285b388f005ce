/*
 * Draws the world's meshes, figures and particle bursts as instanced primitive shapes, lit by at
 * most two lights. Collect comes first: it checks the list kept from the last walk of the scenes,
 * walks again if that is out of date, and fills per-shape lists with what moves, while meshes that
 * stay unchanged settle into still buffers. Draw then renders those lists for one camera and can
 * be repeated for another, since it does not empty them. Before drawing, it refills still buffers
 * that changed, leaving out what large still boxes hide. Opaque shapes precede see-through ones,
 * so the latter blend over a finished picture.
 */
#include "render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "render/FigurePoser.h"
#include "render/PrimitiveMeshes.h"
#include "render/Shader.h"

namespace render {

namespace {

// The shader declares its light arrays with this same length; change both together.
constexpr int kMaxLights = 2;  // the world light and the panel light of a character preview

// Lit per vertex: our shapes are flat faces and smooth round ones, which light the same per vertex
// as per pixel for a directional light, and a software renderer then shades each pixel with one
// read of an interpolated colour.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];  // linear; an unused light is black
uniform vec3 uAmbient;        // linear
uniform vec3 uCameraPosition;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Rotation times inverse scale, without a matrix inverse: divide by each axis's squared scale.
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(scale2, vec3(1e-8))));
    vec3 view = normalize(uCameraPosition - world.xyz);
    // Lit from the side that faces the camera, whichever way the view mirrors the winding.
    if (dot(n, view) < 0.0) n = -n;
    // Sky above, warm bounce below: shaded sides keep their colour instead of going grey.
    vec3 light = uAmbient * mix(0.75, 1.0, n.y * 0.5 + 0.5);
    light += uLightColor[0] * (max(dot(n, -uLightDirection[0]), 0.0) * 0.85);
    light += uLightColor[1] * (max(dot(n, -uLightDirection[1]), 0.0) * 0.85);
    float edge = 1.0 - max(dot(n, view), 0.0);
    // sRGB to linear with gamma 2: cheap, and a colour in full light shows exactly as authored.
    vec3 color = aColor.rgb * aColor.rgb * light + edge * edge * edge * 0.12;
    vColor = vec4(sqrt(clamp(color, 0.0, 1.0)), aColor.a);
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Gives the slot of a shape in _meshes, _still and the instance lists, so it must stay below
// kShapeCount.
size_t ShapeIndex(engine::MeshShape shape) {
    switch (shape) {
        case engine::MeshShape::Box:
            return 0;
        case engine::MeshShape::Cylinder:
            return 1;
        case engine::MeshShape::Capsule:
            return 2;
        case engine::MeshShape::Sphere:
            return 3;
        case engine::MeshShape::Quad:
            return 4;
    }
    return 0;
}

// A model that mirrors turns its triangles' winding round.
bool Mirrors(const glm::mat4& model) {
    // An odd number of mirrored axes makes the determinant negative: scale (-1, 1, 1) gives -1 and
    // mirrors, while (-1, -1, 1) gives 1, which is just a half turn.
    return glm::determinant(glm::mat3(model)) < 0.0f;
}

// Every shape but the quad is closed: the faces turned away from the camera are behind its own
// front ones, and need not be drawn.
bool Closed(size_t shape) {
    return shape != ShapeIndex(engine::MeshShape::Quad);
}

// The occluders: the largest still boxes, a few, so that finding what they hide stays cheap.
constexpr size_t kMaxOccluders = 12;
// A box smaller than this across its largest face (m²) hides too little to look behind it.
constexpr float kOccluderArea = 1.0f;

// The 8 corners of a shape's unit box, which holds every shape.
std::array<glm::vec3, 8> Corners(const glm::mat4& model) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on x, y and z: i = 5, binary 101, is (0.5, -0.5,
        // 0.5).
        const glm::vec4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        corners[i] = glm::vec3(model * local);
    }
    return corners;
}

// Whether the sight line from the eye (in the unit box's space) to `point` passes through the box
// before it reaches the point. The box is taken a little smaller and the point a little nearer,
// so that what it hides lies clearly inside its outline and clearly behind its front.
bool SightCrossesBox(glm::vec3 eye, glm::vec3 point) {
    constexpr float kHalf = 0.5f * 0.98f;
    const glm::vec3 step = point - eye;
    // Fractions of the way from the eye (0) to the point (1) between which the line is inside the
    // box. Eye (0, 0, -2) and point (0, 0, 2) give 0.3775 to 0.6225, so the box is crossed. With
    // the point at (0, 0, -1), in front of the box, entry would come at 1.51, beyond 0.999, so it
    // is not.
    float enter = 0.0f, leave = 0.999f;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to this pair of faces stays between them or outside them for its whole
        // length; deciding that here also avoids dividing by nearly zero.
        if (std::abs(step[axis]) < 1e-9f) {
            if (std::abs(eye[axis]) >= kHalf) return false;
            continue;
        }
        float t0 = (-kHalf - eye[axis]) / step[axis], t1 = (kHalf - eye[axis]) / step[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

constexpr std::array kShapes{engine::MeshShape::Box, engine::MeshShape::Cylinder, engine::MeshShape::Capsule,
                             engine::MeshShape::Sphere, engine::MeshShape::Quad};

// A stable pseudo-random number in [0, 1) for particle n of a burst.
float Hash(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    // Keeps 24 bits, as many as a float holds exactly, so the largest result, 16777215 / 16777216,
    // does not round up to 1.
    return static_cast<float>(value & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

void WorldBounds::Add(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// Needs a current OpenGL context. Each shape gets one vertex and one index buffer, shared by two
// vertex arrays that differ in the buffer their instances come from.
WorldRenderer::WorldRenderer() : _shader(std::make_unique<Shader>(kVertexShader, kFragmentShader)) {
    _uniforms.viewProjection = _shader->Uniform("uViewProjection");
    _uniforms.cameraPosition = _shader->Uniform("uCameraPosition");
    _uniforms.ambient = _shader->Uniform("uAmbient");
    for (int i = 0; i < kMaxLights; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        _uniforms.lightDirection[i] = _shader->Uniform(("uLightDirection" + index).c_str());
        _uniforms.lightColor[i] = _shader->Uniform(("uLightColor" + index).c_str());
    }
    // Describes an Instance as five vec4s at locations 2 to 6: the model matrix's four columns,
    // then the colour at byte 64. The layout of Instance and the shader's locations must agree
    // with this. The settings go into the vertex array bound at the time, and a divisor of 1 moves
    // them on once per instance instead of once per vertex.
    const auto instanceAttributes = [](GLuint buffer) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        for (GLuint column = 0; column < 5; ++column) {
            glEnableVertexAttribArray(2 + column);
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(column * sizeof(glm::vec4)));
            glVertexAttribDivisor(2 + column, 1);
        }
    };
    for (engine::MeshShape shape : kShapes) {
        const MeshData data = MakePrimitive(shape);
        GpuMesh& mesh = _meshes[ShapeIndex(shape)];
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indices);
        glGenBuffers(1, &mesh.instances);
        glGenBuffers(1, &mesh.stillInstances);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        // Two vertex arrays over the same shape: one reads the streamed instances, one the still ones.
        for (auto [vao, instances] :
             {std::pair{&mesh.vao, mesh.instances}, std::pair{&mesh.stillVao, mesh.stillInstances}}) {
            glGenVertexArrays(1, vao);
            glBindVertexArray(*vao);
            // glVertexAttribPointer records the buffer bound at the time of the call, so the
            // shape's vertices are bound for attributes 0 and 1 before instanceAttributes binds
            // the other buffer.
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
            // The index buffer's binding is part of the vertex array, so both arrays need it,
            // though the data is uploaded once.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
            if (vao == &mesh.vao)
                glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                             static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                             data.indices.data(), GL_STATIC_DRAW);
            instanceAttributes(instances);
        }
    }
    // Left bound, the last vertex array would take in any index buffer bound later.
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    for (GpuMesh& mesh : _meshes) {
        glDeleteBuffers(1, &mesh.stillInstances);
        glDeleteBuffers(1, &mesh.instances);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteVertexArrays(1, &mesh.stillVao);
        glDeleteVertexArrays(1, &mesh.vao);
    }
}

// Mixes two moments: the streamed lists are from the last Collect, the still counts from the last
// upload. Hidden still meshes are not counted; layered ones are, whatever a camera's mask says.
size_t WorldRenderer::InstanceCount() const {
    size_t count = 0;
    for (size_t i = 0; i < kShapeCount; ++i)
        count += _opaque[i].size() + _mirrored[i].size() + _transparent[i].size() + _still[i].uploaded;
    return count + _layered.size();
}

// Decides whether last frame's list can be reused instead of walking the scenes. The version
// stands for changes to the hierarchy, while active and enabled flags are read again here, both
// for what was listed and for what was left out.
bool WorldRenderer::KeptListIsCurrent(engine::Engine& engine) const {
    if (_keptVersion != engine.HierarchyVersion()) return false;
    const std::vector<engine::Scene*> scenes = engine.Scenes();
    // Compares lengths as well as the scenes and their order.
    if (!std::equal(scenes.begin(), scenes.end(), _scenesKept.begin(), _scenesKept.end())) return false;
    const auto shown = [](const engine::GameObject* object, const engine::Component& component) {
        return object->ActiveInHierarchy() && component.Enabled() && !component.IsDestroyed();
    };
    for (const KeptMesh& kept : _meshesKept)
        if (!shown(kept.object, *kept.mesh)) return false;
    for (const KeptFigure& kept : _figuresKept)
        if (!shown(kept.object, *kept.figure)) return false;
    for (const KeptBurst& kept : _burstsKept)
        if (!shown(kept.object, *kept.burst)) return false;
    for (const KeptLight& kept : _lightsKept)
        if (!shown(kept.object, *kept.light)) return false;
    // The walk stops at an inactive object and keeps just the top of the hidden branch, so its own
    // flag is enough to tell whether the branch may have come back.
    for (const engine::GameObject* object : _hiddenKept)
        if (object->ActiveSelf()) return false;
    // A disabled component is in none of the lists above, so without this check switching it on
    // would go unnoticed.
    for (const engine::Component* component : _disabledKept)
        if (component->Enabled()) return false;
    return true;
}

// Rebuilds the kept lists from the scenes. Meshes found again are copied over with their settled
// state; without that, adding one object would send the whole still world back to being streamed.
void WorldRenderer::Walk(engine::Engine& engine) {
    ++_walks;
    std::vector<KeptMesh> before;
    before.swap(_meshesKept);
    // By component, so that what the walk finds again keeps its instance and its place.
    std::sort(before.begin(), before.end(),
              [](const KeptMesh& a, const KeptMesh& b) { return a.mesh < b.mesh; });
    _figuresKept.clear();
    _burstsKept.clear();
    _lightsKept.clear();
    _hiddenKept.clear();
    _disabledKept.clear();
    const std::vector<engine::Scene*> scenes = engine.Scenes();
    _scenesKept.assign(scenes.begin(), scenes.end());
    for (engine::Scene* scene : scenes) {
        for (engine::GameObject* root : scene->RootObjects()) {
            if (root->ActiveSelf())
                Visit(*root, before);
            else
                _hiddenKept.push_back(root);
        }
    }
    // The indices in the still shapes and the occluders point into the list just replaced, so
    // every shape is marked stale and both are built anew at the next upload.
    _keptVersion = engine.HierarchyVersion();
    // A still mesh that was not found again leaves the still buffer.
    for (StillShape& still : _still) still.stale = true;
    // Collect only adds to these bounds, so a walk is where they start over from the meshes that
    // are still now.
    _stillBounds = {};
    for (const KeptMesh& kept : _meshesKept) {
        if (!kept.still) continue;
        _stillBounds.Add(glm::vec3(kept.instance.model * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f)));
        _stillBounds.Add(glm::vec3(kept.instance.model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)));
    }
}

// Expects an active object, which both callers check first, and goes on into its children.
// `before` must be sorted by component address for the binary search.
void WorldRenderer::Visit(engine::GameObject& object, const std::vector<KeptMesh>& before) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        engine::Component* raw = component.get();
        const bool enabled = raw->Enabled();
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(raw)) {
            if (!enabled) {
                _disabledKept.push_back(raw);
                continue;
            }
            const auto found = std::lower_bound(
                before.begin(), before.end(), mesh,
                [](const KeptMesh& kept, const engine::MeshRenderer* key) { return kept.mesh < key; });
            // The object must match too, because a new component can lie at the address of one
            // that is gone. A match is copied whole, with its instance, frame count and still and
            // hidden flags.
            if (found != before.end() && found->mesh == mesh && found->object == &object) {
                _meshesKept.push_back(*found);
            } else {
                // New here: streamed until it has stood still for a while.
                _meshesKept.push_back({mesh,
                                       &object,
                                       glm::mat4(0.0f),
                                       mesh->Shape,
                                       mesh->Offset,
                                       mesh->Size,
                                       mesh->Color,
                                       mesh->Layer,
                                       {},
                                       0,
                                       false});
            }
        } else if (auto* figure = dynamic_cast<engine::Figure*>(raw)) {
            // The animator is looked up once per walk rather than every frame; Collect accepts a
            // null one.
            if (enabled)
                _figuresKept.push_back({figure, object.GetComponent<engine::Animator>(), &object});
            else
                _disabledKept.push_back(raw);
        } else if (auto* burst = dynamic_cast<engine::ParticleBurst*>(raw)) {
            if (enabled)
                _burstsKept.push_back({burst, &object});
            else
                _disabledKept.push_back(raw);
        } else if (auto* light = dynamic_cast<engine::Light*>(raw)) {
            if (enabled)
                _lightsKept.push_back({light, &object});
            else
                _disabledKept.push_back(raw);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        engine::GameObject& child = object.Child(i);
        if (child.ActiveSelf())
            Visit(child, before);
        else
            _hiddenKept.push_back(&child);
    }
}

// Prepares one frame, independent of any camera: it brings the kept meshes up to date, streams
// those that are not still, and adds figures, bursts and lights.
void WorldRenderer::Collect(engine::Engine& engine) {
    if (!KeptListIsCurrent(engine)) Walk(engine);
    for (auto& list : _opaque) list.clear();
    for (auto& list : _mirrored) list.clear();
    for (auto& list : _transparent) list.clear();
    _layered.clear();
    _lights.clear();
    _bounds = _stillBounds;
    const double time = engine.GetTime().TotalTime();

    for (KeptMesh& kept : _meshesKept) {
        const engine::MeshRenderer& mesh = *kept.mesh;
        const glm::mat4& world = kept.object->GetTransform().LocalToWorldMatrix();
        // Compares with the values the instance was built from. A mesh new to the list has an
        // all-zero world matrix, which no ordinary transform equals, so its instance is built here
        // in its first frame.
        const bool changed = world != kept.world || mesh.Shape != kept.shape || mesh.Offset != kept.offset ||
                             mesh.Size != kept.size || mesh.Color != kept.color || mesh.Layer != kept.layer;
        if (changed) {
            // Done before kept.shape is overwritten, because the buffer holding the old instance
            // is that of the old shape.
            if (kept.still) _still[ShapeIndex(kept.shape)].stale = true;
            kept.world = world;
            kept.shape = mesh.Shape;
            kept.offset = mesh.Offset;
            kept.size = mesh.Size;
            kept.color = mesh.Color;
            kept.layer = mesh.Layer;
            // The size is applied first, then the offset, then the object's transform, so Size
            // does not stretch Offset: with Size 2 and Offset 3 on an axis, the unit box's edge at
            // 0.5 lands at 4.
            kept.instance = {glm::scale(glm::translate(world, mesh.Offset), mesh.Size), mesh.Color};
            kept.unchangedFrames = 0;
            kept.still = false;
        } else if (!kept.still && kept.layer == 0 && kept.color.a >= 0.999f &&
                   !Mirrors(kept.instance.model) && ++kept.unchangedFrames >= kFramesToSettle) {
            // Still buffers are drawn without blending, with one winding and with no look at the
            // camera's mask, so just opaque, unmirrored meshes on layer 0 may settle. The frame
            // count comes last in the condition and grows only for those. From here on the mesh is
            // no longer streamed, so its shape must be marked stale or it would vanish from the
            // picture.
            kept.still = true;
            _still[ShapeIndex(kept.shape)].stale = true;
            _stillBounds.Add(glm::vec3(kept.instance.model * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f)));
            _stillBounds.Add(glm::vec3(kept.instance.model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)));
        }
        if (kept.still) continue;
        Add(kept.shape, kept.instance.model, kept.instance.color, kept.layer);
        _bounds.Add(glm::vec3(kept.instance.model * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f)));
        _bounds.Add(glm::vec3(kept.instance.model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)));
    }
    for (const KeptFigure& kept : _figuresKept) {
        const glm::mat4& world = kept.object->GetTransform().LocalToWorldMatrix();
        const engine::Animator* animator = kept.animator;
        // Without an animator the figure idles on the engine's total time and carries nothing.
        const engine::Pose pose = animator ? animator->StatePose(0) : engine::Pose::Idle;
        const float stateTime = animator ? animator->StateTime(0) : static_cast<float>(time);
        const float carry = animator ? animator->LayerWeight(1) : 0.0f;
        for (const FigurePart& part : PoseFigure(*kept.figure, pose, stateTime, carry))
            Add(part.shape, world * part.matrix, part.color);
        // A soft round shadow on the floor under the feet.
        const glm::vec3 feet = glm::vec3(world[3]);
        // A figure 1.7 high gets a shadow 0.7 wide, one of 0.85 gets 0.35. The matrix takes just
        // the position of the feet, so the disc stays level however the figure turns, and the
        // small lift keeps it from lying in the plane of the floor.
        const float width = 0.7f * kept.figure->Height / 1.7f;
        Add(engine::MeshShape::Cylinder,
            glm::scale(glm::translate(glm::mat4(1.0f), feet + glm::vec3(0, 0.012f, 0)),
                       glm::vec3(width, 0.004f, width)),
            {0.05f, 0.04f, 0.1f, 0.28f});
        _bounds.Add(feet);
    }
    for (const KeptBurst& kept : _burstsKept) {
        const engine::ParticleBurst& burst = *kept.burst;
        const float elapsed = burst.Elapsed();
        // A negative time means there is nothing to show.
        if (elapsed < 0.0f) continue;
        const glm::vec3 origin = glm::vec3(kept.object->GetTransform().LocalToWorldMatrix()[3]);
        const float life = elapsed / std::max(burst.Duration, 0.01f);
        // Particles have no stored state: each frame computes them again from the burst's elapsed
        // time. The seed stays the same during one play, so a particle keeps its path, and changes
        // with PlayCount, so the next play scatters differently.
        const auto seed = static_cast<uint32_t>(burst.PlayCount() * 7919);
        for (int i = 0; i < burst.Count; ++i) {
            // Three numbers are drawn per particle, at n, n + 1 and n + 2; the step of 3 keeps
            // neighbours from sharing any.
            const auto n = seed + static_cast<uint32_t>(i) * 3;
            const float angle = Hash(n) * 6.2831853f;
            const float spread = 0.35f + 0.65f * Hash(n + 1);
            const glm::vec3 velocity =
                glm::vec3(std::cos(angle) * spread, 1.2f + Hash(n + 2), std::sin(angle) * spread) *
                burst.Speed * 0.6f;
            // Straight flight plus free fall, half of 9.8 times the time squared: after 0.5
            // seconds the fall is 1.225.
            const glm::vec3 position =
                origin + velocity * elapsed + glm::vec3(0, -4.9f * elapsed * elapsed, 0);
            // Shrinks with age: 65% of the size at half the duration, 30% at its end. The lower
            // bound on Duration above keeps a zero from being divided by.
            const float size = burst.Size * (1.0f - life * 0.7f);
            glm::mat4 model = glm::translate(glm::mat4(1.0f), position);
            model = glm::rotate(model, angle + elapsed * 8.0f, glm::normalize(glm::vec3(1, 1, 0.3f)));
            Add(engine::MeshShape::Box, glm::scale(model, glm::vec3(size)), burst.Color);
        }
    }
    for (const KeptLight& kept : _lightsKept) {
        // The first lights in walk order win; the shader has no room for more.
        if (_lights.size() >= kMaxLights) break;
        const engine::Light& light = *kept.light;
        _lights.push_back({glm::normalize(kept.object->GetTransform().Forward()),
                           glm::vec3(light.Color) * std::max(light.Intensity, 0.0f),
                           glm::vec3(light.Ambient)});
    }
    // A scene without a light gets this one, which also ensures that front() below has something
    // to return.
    if (_lights.empty()) {
        _lights.push_back({glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f)), glm::vec3(1.0f, 0.97f, 0.92f),
                           glm::vec3(0.55f, 0.57f, 0.62f)});
    }
    // The ambient light comes from the first light alone; those of further lights are not added.
    _ambient = _lights.front().ambient;
}

void WorldRenderer::Add(engine::MeshShape shape, const glm::mat4& model, const glm::vec4& color, int layer) {
    // Whether a layered shape shows depends on the camera, which is not known yet, so Draw sorts
    // these.
    if (layer != 0) {
        _layered.push_back({layer, ShapeIndex(shape), color.a < 0.999f, {model, color}});
        return;
    }
    // Transparency is tested before mirroring because see-through shapes are drawn without
    // culling, where the winding does not matter. The threshold is the one that keeps a mesh from
    // settling in Collect.
    auto& lists = color.a < 0.999f ? _transparent : Mirrors(model) ? _mirrored : _opaque;
    lists[ShapeIndex(shape)].push_back({model, color});
}

// Picks the still boxes with the largest faces and stores the inverse of their matrices, which
// takes a point into the unit box's space. The stored indices hold until the next walk, which
// marks the shapes stale and so brings a new choice.
void WorldRenderer::ChooseOccluders() {
    _occluders.clear();
    const auto area = [&](size_t index) {
        const glm::mat4& model = _meshesKept[index].instance.model;
        const glm::vec3 size(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                             glm::length(glm::vec3(model[2])));
        // The columns' lengths are the box's sides, and the largest face counts: a wall of 4 x 2.5
        // x 0.2 has 10, while a crate of 0.8 on each side has 0.64 and is left out.
        return std::max({size.x * size.y, size.y * size.z, size.x * size.z});
    };
    std::vector<size_t> boxes;
    for (size_t i = 0; i < _meshesKept.size(); ++i) {
        const KeptMesh& kept = _meshesKept[i];
        // A box flattened to nothing has no inverse, hence the test of the determinant.
        if (kept.still && kept.shape == engine::MeshShape::Box && area(i) >= kOccluderArea &&
            std::abs(glm::determinant(glm::mat3(kept.instance.model))) > 1e-9f)
            boxes.push_back(i);
    }
    // The sort needs the count to stay within the list; beyond the first `count` entries the order
    // is left open, which is enough here.
    const size_t count = std::min(boxes.size(), kMaxOccluders);
    std::partial_sort(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(count), boxes.end(),
                      [&](size_t a, size_t b) { return area(a) > area(b); });
    for (size_t i = 0; i < count; ++i)
        _occluders.push_back({boxes[i], glm::inverse(_meshesKept[boxes[i]].instance.model)});
}

// Sets the hidden flag of the still meshes for this camera. It works in three steps: find the
// occluders usable from here, drop those that another one hides, and test the remaining still
// meshes against the rest.
void WorldRenderer::HideOccluded(const CameraView& camera) {
    // Only through a perspective view, and only behind an occluder wholly past its near plane: one
    // cut open by the near plane would show what is behind it.
    struct Usable {
        const Occluder* occluder;
        glm::vec3 eye;  // in its unit box
    };
    std::vector<Usable> usable;
    const glm::mat4& projection = camera.projection;
    // These two entries mark a perspective matrix whose camera looks along -z. Its near distance
    // follows from two others: for 0.1 and 100 they are about -0.2002 and -1.0020, and -0.2002 /
    // -2.0020 gives 0.1.
    if (projection[2][3] == -1.0f && projection[3][3] == 0.0f) {
        const float nearPlane = projection[3][2] / (projection[2][2] - 1.0f);
        for (const Occluder& occluder : _occluders) {
            const glm::vec3 eye = glm::vec3(occluder.toLocal * glm::vec4(camera.position, 1.0f));
            // From an eye inside the box, each sight line leading out would count as crossing it,
            // and everything beyond would be hidden.
            if (glm::all(glm::lessThanEqual(glm::abs(eye), glm::vec3(0.5f)))) continue;
            bool pastNear = true;
            for (const glm::vec3& corner : Corners(_meshesKept[occluder.mesh].instance.model))
                pastNear = pastNear && glm::dot(corner - camera.position, camera.forward) > nearPlane * 1.5f;
            if (pastNear) usable.push_back({&occluder, eye});
        }
    }
    // One occluder must cover all eight corners. What a box hides is a convex region, so whatever
    // lies between the corners is hidden as well. Two boxes that cover half each do not add up.
    const auto hides = [](const Usable& use, const glm::mat4& model) {
        const std::array<glm::vec3, 8> corners = Corners(model);
        return std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& corner) {
            return SightCrossesBox(use.eye, glm::vec3(use.occluder->toLocal * glm::vec4(corner, 1.0f)));
        });
    };
    // An occluder hidden behind another one does not hide anything itself: only those in front,
    // which are drawn, do.
    std::vector<Usable> front;
    for (const Usable& use : usable) {
        const glm::mat4& model = _meshesKept[use.occluder->mesh].instance.model;
        if (std::none_of(usable.begin(), usable.end(),
                         [&](const Usable& other) { return &other != &use && hides(other, model); }))
            front.push_back(use);
    }
    for (size_t i = 0; i < _meshesKept.size(); ++i) {
        KeptMesh& kept = _meshesKept[i];
        if (!kept.still) continue;
        const bool inFront = std::any_of(front.begin(), front.end(),
                                         [&](const Usable& use) { return use.occluder->mesh == i; });
        // With no occluder left in front, as in a view without perspective, this is false and
        // meshes hidden for an earlier camera come back.
        const bool hidden = !inFront && std::any_of(front.begin(), front.end(), [&](const Usable& use) {
            return hides(use, kept.instance.model);
        });
        // A shape's buffer is filled again only when something in it appears or disappears, so a
        // camera move that changes nothing costs no upload.
        if (hidden != kept.hidden) {
            kept.hidden = hidden;
            _still[ShapeIndex(kept.shape)].stale = true;
        }
    }
}

void WorldRenderer::UploadStill(const CameraView& camera) {
    // What a still box hides from this camera is left out; the boxes that may hide others are
    // chosen again when the still meshes change.
    // A camera that stands as it did over the same still meshes hides the same ones.
    const bool stillChanged =
        std::any_of(_still.begin(), _still.end(), [](const StillShape& still) { return still.stale; });
    // Uses the flag taken before HideOccluded, which marks shapes stale itself: a mesh going in or
    // out of sight does not change which boxes are largest.
    if (stillChanged) ChooseOccluders();
    const glm::mat4 viewProjection = camera.projection * camera.view;
    // The comparison is exact, so the slightest camera move runs the test again. It must come
    // before the buffers are filled below, which leave out hidden meshes and depend on the stale
    // marks it sets.
    if (stillChanged || viewProjection != _occludedFor) {
        HideOccluded(camera);
        _occludedFor = viewProjection;
    }
    // Nearest first, so hidden pixels fail the depth test before they are shaded. The order along
    // the view direction does not change when the camera only moves, so it is sorted again only
    // when the camera turns.
    const bool turned = glm::dot(camera.forward, _sortedForward) < 0.995f;
    // For unit vectors, 0.995 is a turn of about 5.7 degrees. It is measured from the direction
    // last sorted for, so many small turns add up to a new sort. A slightly outdated order costs
    // some shading but does not change the picture.
    if (turned) _sortedForward = camera.forward;
    std::vector<Instance> instances;
    for (size_t shape = 0; shape < kShapeCount; ++shape) {
        StillShape& still = _still[shape];
        if (!turned && !still.stale) continue;
        still.meshes.clear();
        for (size_t i = 0; i < _meshesKept.size(); ++i)
            if (_meshesKept[i].still && !_meshesKept[i].hidden && ShapeIndex(_meshesKept[i].shape) == shape)
                still.meshes.push_back(i);
        // The camera's position is left out: it would shift all depths by the same amount and
        // leave their order as it is.
        const auto depth = [&](size_t index) {
            return glm::dot(glm::vec3(_meshesKept[index].instance.model[3]), _sortedForward);
        };
        std::sort(still.meshes.begin(), still.meshes.end(),
                  [&](size_t a, size_t b) { return depth(a) < depth(b); });
        instances.clear();
        for (size_t index : still.meshes) instances.push_back(_meshesKept[index].instance);
        // New data goes into the same buffer object, so the still vertex array set up in the
        // constructor stays valid.
        glBindBuffer(GL_ARRAY_BUFFER, _meshes[shape].stillInstances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                     instances.data(), GL_STATIC_DRAW);
        // Draw takes its instance count from here and skips the shape at 0.
        still.uploaded = instances.size();
        still.stale = false;
        ++_stillUploads;
    }
}

// Draws what the last Collect gathered as seen by one camera. The steps share OpenGL's state for
// winding, culling, blending and depth writes, so their order matters.
void WorldRenderer::Draw(const CameraView& camera) {
    _shader->Use();
    const glm::mat4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_uniforms.cameraPosition, 1, glm::value_ptr(camera.position));
    // Squaring turns the authored colour into linear light, the inverse of the square root at the
    // end of the vertex shader: 0.55 becomes 0.3025.
    const glm::vec3 ambient = _ambient * _ambient;
    glUniform3fv(_uniforms.ambient, 1, glm::value_ptr(ambient));
    for (int i = 0; i < kMaxLights; ++i) {
        // The shader adds up both lights whatever the count, so an unused slot must be set to
        // black or it would keep an earlier light.
        const bool used = static_cast<size_t>(i) < _lights.size();
        const glm::vec3 direction = used ? _lights[i].direction : glm::vec3(0, -1, 0);
        // The intensity is already multiplied in and gets squared too: at 0.5, a light gives a
        // quarter of its linear strength.
        const glm::vec3 color = used ? _lights[i].color * _lights[i].color : glm::vec3(0.0f);
        glUniform3fv(_uniforms.lightDirection[i], 1, glm::value_ptr(direction));
        glUniform3fv(_uniforms.lightColor[i], 1, glm::value_ptr(color));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The faces turned away from the camera are not drawn: a software renderer would fill every
    // pixel of a box's hidden side only to find it behind the side in front. A usual projection's
    // determinant is negative; a view that mirrors the picture turns which winding faces the camera.
    const GLenum front = glm::determinant(viewProjection) < 0.0f ? GL_CCW : GL_CW;
    const GLenum mirroredFront = front == GL_CCW ? GL_CW : GL_CCW;
    glCullFace(GL_BACK);
    glFrontFace(front);
    UploadStill(camera);
    // Nearest first, for the same saving as with the still meshes, but sorted at each draw because
    // these may move and the camera differs.
    for (auto& list : _opaque) {
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            return glm::dot(glm::vec3(a.model[3]) - camera.position, camera.forward) <
                   glm::dot(glm::vec3(b.model[3]) - camera.position, camera.forward);
        });
    }
    std::array<std::vector<Instance>, kShapeCount> layeredOpaque, layeredMirrored, layeredTransparent;
    for (const LayeredInstance& layered : _layered) {
        // The shift comes before the &: layer 5 needs bit 5, so mask 0x20 shows it. Shapes on
        // layer 0 are not in this list and are drawn whatever the mask.
        if ((camera.cullingMask >> layered.layer & 1u) == 0) continue;
        auto& lists = layered.transparent               ? layeredTransparent
                      : Mirrors(layered.instance.model) ? layeredMirrored
                                                        : layeredOpaque;
        lists[layered.shape].push_back(layered.instance);
    }
    // The streamed ones first: the figures stand in front of the walls behind them.
    DrawList(_opaque, true);
    DrawList(layeredOpaque, true);
    // A mirrored model's outer faces wind the other way; with the usual setting, culling would
    // remove them and leave the inner ones. The normal winding must be back before the still
    // meshes, none of which is mirrored.
    glFrontFace(mirroredFront);
    DrawList(_mirrored, true);
    DrawList(layeredMirrored, true);
    glFrontFace(front);
    for (size_t shape = 0; shape < kShapeCount; ++shape) {
        const StillShape& still = _still[shape];
        if (still.uploaded == 0) continue;
        const GpuMesh& mesh = _meshes[shape];
        if (Closed(shape))
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glBindVertexArray(mesh.stillVao);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(still.uploaded));
    }
    // The depth test stays on from here, so opaque shapes still cover the see-through ones behind
    // them.
    glEnable(GL_BLEND);
    // The picture stays opaque where it was: see-through shapes tint it, they do not thin it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, one see-through shape does not cut away another drawn after it.
    glDepthMask(GL_FALSE);
    // Both sides of a see-through shape show, the far one through the near one.
    DrawList(_transparent, false);
    DrawList(layeredTransparent, false);
    // Undoes what later drawing could trip over. The depth mask matters most: glClear obeys it,
    // and with writes off the next frame could not clear its depth.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Issues one instanced draw per shape that has instances. The caller sets winding, blending and
// depth writes beforehand; `cull` drops the far faces of closed shapes, while the quad stays
// visible from both sides.
void WorldRenderer::DrawList(std::array<std::vector<Instance>, kShapeCount>& lists, bool cull) {
    for (size_t shape = 0; shape < kShapeCount; ++shape) {
        const std::vector<Instance>& instances = lists[shape];
        if (instances.empty()) continue;
        if (cull && Closed(shape))
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        const GpuMesh& mesh = _meshes[shape];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        // Replaces the buffer's whole contents, so one buffer per shape serves the successive
        // lists of a frame: OpenGL lets draws already issued keep the data they were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                     instances.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
    }
}

}  // namespace render
