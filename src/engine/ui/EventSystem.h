#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class Engine;
class GameObject;
class LabelClearance;

// Where one pointer (a finger, the mouse) is while it is down.
struct PointerState {
    int Id = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    bool Dragging = false;
};

// Pointer and key input: queued by the window or the driver, dispatched in the input phase to
// the top-most raycast target under the pointer. Also the registry of the enabled canvases and
// cameras, which raycasting and drawing walk.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Queued; handled in the next input phase, in order.
    void PointerDown(int id, glm::vec2 screenPosition);
    void PointerMove(int id, glm::vec2 screenPosition);
    void PointerUp(int id, glm::vec2 screenPosition);
    // Dispatches everything queued (the engine's INPUT phase does it every frame).
    void Process();

    void SetKeyDown(Key key, bool down) { _keys[static_cast<size_t>(key)] = down; }
    bool IsKeyDown(Key key) const { return _keys[static_cast<size_t>(key)]; }

    // A pointer that is down now (as of the events dispatched so far), or nullptr.
    const PointerState* Pointer(int id) const;
    std::vector<PointerState> Pointers() const;

    // The top-most active raycast target at a screen position, or nullptr.
    GameObject* Raycast(glm::vec2 screenPosition);

    // Every enabled root canvas, in draw order (back to front). Kept between calls: it is sorted
    // again only when a canvas is enabled or disabled, the object tree changes or a sort order
    // does. A copy, so that whoever walks it may change canvases.
    std::vector<Canvas*> Canvases() const;
    // Lays out every root canvas (done before dispatching; the renderer calls it before drawing).
    void UpdateLayout();
    // The first enabled camera marked IsMain, or nullptr.
    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // The enabled objects world labels keep clear of (the player's figure).
    const std::vector<LabelClearance*>& LabelClearances() const { return _clearances; }

    // Every pointer event, before any handler sees it, whether or not it hit an element.
    Event<const PointerEventData&> POINTER_DOWN;
    Event<const PointerEventData&> POINTER_MOVE;
    Event<const PointerEventData&> POINTER_UP;

    float DragThreshold = 10.0f;  // screen pixels a pointer moves before a drag starts

    // Canvases, cameras and label clearances register themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddLabelClearance(LabelClearance& clearance);
    void RemoveLabelClearance(LabelClearance& clearance);

private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        int id;
        glm::vec2 position;
    };
    // A handler object is remembered through one of its components, so that its destruction
    // between two events is noticed.
    struct Held {
        std::weak_ptr<Component> component;
        GameObject* Get() const;
    };
    struct Pointer_ {
        PointerState state;
        Held press;  // took the pointer-down; gets the pointer-up
        Held click;  // may get the click
        Held drag;
        bool eligibleForClick = true;
    };

    void HandleDown(int id, glm::vec2 position);
    void HandleMove(int id, glm::vec2 position);
    void HandleUp(int id, glm::vec2 position);
    GameObject* RaycastPlaced(glm::vec2 screenPosition);  // without a layout pass first

    Engine& _engine;
    std::vector<Queued> _queue;
    std::map<int, Pointer_> _pointers;
    std::array<bool, kKeyValues.size()> _keys{};
    std::vector<Canvas*> _canvases;  // in order of enabling
    // Canvases()'s answer and what it was made from.
    mutable std::vector<Canvas*> _sorted;
    mutable std::vector<int> _sortedOrders;        // each sorted canvas's SortOrder then
    mutable uint64_t _sortedVersion = UINT64_MAX;  // the engine's hierarchy version then
    mutable bool _sortedStale = true;              // a canvas was added or removed since
    std::vector<Camera*> _cameras;
    std::vector<LabelClearance*> _clearances;
};

}  // namespace engine
