/*
 * Queues pointer input, then once per INPUT phase lays out the canvases and turns each queued
 * event into handler calls on UI objects. A press raycasts to the front-most target and remembers
 * which objects around it take the press, the click and the drag; later moves and the release work
 * from that record, not from what lies under the pointer by then, except that a click also needs
 * the release to hit the same object. The canvas registry supplies the back-to-front list that
 * layout and raycasts walk.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool Live(const Component& component) {
    return !component.IsDestroyed() && component.IsActiveAndEnabled();
}

// The hit object or its nearest ancestor with an active handler of type I, and that handler's
// component.
template <class I>
GameObject* FindHandler(GameObject* hit, std::shared_ptr<Component>* handler = nullptr) {
    // The nearest object wins even if an ancestor has a handler too: for a button inside a list, a
    // click search from the button's label stops at the button, while a drag search can pass it
    // and reach the list.
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Live(*component) && dynamic_cast<I*>(component.get()) != nullptr) {
                if (handler != nullptr) *handler = component;
                return object;
            }
        }
    }
    // A miss leaves the caller's handler pointer as it was, so it may still hold the result of an
    // earlier search; test the returned object before using it.
    return nullptr;
}

template <class I, class Call>
void Send(Engine& engine, GameObject* object, const char* what, Call call) {
    if (object == nullptr) return;
    // Iterates over a copy because a handler may add or remove components on this object; the
    // shared pointers also keep each component alive until the loop ends.
    const std::vector<std::shared_ptr<Component>> components = object->Components();
    for (const auto& component : components) {
        // Checked again for each component, since an earlier handler in this loop may have
        // disabled or destroyed a later one.
        if (!Live(*component)) continue;
        if (auto* handler = dynamic_cast<I*>(component.get())) engine.Guarded(what, [&] { call(*handler); });
    }
}

// An element with no graphic is not a target, so the pointer passes through it to whatever is
// drawn behind.
bool IsRaycastTarget(const UiElement& element) {
    if (element.AsImage != nullptr) return element.AsImage->RaycastTarget;
    if (element.AsRawImage != nullptr) return element.AsRawImage->RaycastTarget;
    if (element.AsText != nullptr) return element.AsText->RaycastTarget;
    return false;
}

}  // namespace

GameObject* EventSystem::Held::Get() const {
    // A component can be marked destroyed while something still shares ownership of it, so a
    // successful lock alone does not prove that the object may still receive events.
    const std::shared_ptr<Component> held = component.lock();
    if (!held || held->IsDestroyed()) return nullptr;
    return &held->GetGameObject();
}

EventSystem::EventSystem(Engine& engine) : _engine(engine) {
    _engine.INPUT.Add(this, &EventSystem::Process);
}

EventSystem::~EventSystem() {
    _engine.INPUT.Remove(this, &EventSystem::Process);
}

void EventSystem::PointerDown(int id, glm::vec2 screenPosition) {
    _queue.push_back({Kind::Down, id, screenPosition});
}

void EventSystem::PointerMove(int id, glm::vec2 screenPosition) {
    _queue.push_back({Kind::Move, id, screenPosition});
}

void EventSystem::PointerUp(int id, glm::vec2 screenPosition) {
    _queue.push_back({Kind::Up, id, screenPosition});
}

void EventSystem::Process() {
    // Laid out once for the whole batch; the handlers below raycast with RaycastPlaced, which
    // relies on this pass.
    UpdateLayout();
    // Handlers may queue more input (the driver's synthetic touches do not, but nothing forbids
    // it); those wait for the next frame.
    std::vector<Queued> queue;
    queue.swap(_queue);
    for (const Queued& event : queue) {
        switch (event.kind) {
            case Kind::Down:
                HandleDown(event.id, event.position);
                break;
            case Kind::Move:
                HandleMove(event.id, event.position);
                break;
            case Kind::Up:
                HandleUp(event.id, event.position);
                break;
        }
    }
}

const PointerState* EventSystem::Pointer(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : &it->second.state;
}

std::vector<PointerState> EventSystem::Pointers() const {
    std::vector<PointerState> pointers;
    for (const auto& [id, pointer] : _pointers) pointers.push_back(pointer.state);
    return pointers;
}

void EventSystem::HandleDown(int id, glm::vec2 position) {
    if (_pointers.contains(id)) HandleUp(id, position);  // a lost pointer-up: end the old press first
    // The entry exists before POINTER_DOWN is raised, so a listener asking for Pointer(id) already
    // sees it as down.
    Pointer_& pointer = _pointers[id];
    pointer.state = PointerState{id, position, position, false};
    PointerEventData data{id, position, glm::vec2(0.0f), position, RaycastPlaced(position), false};
    POINTER_DOWN.Raise(data);

    std::shared_ptr<Component> handler;
    GameObject* press = FindHandler<IPointerDownHandler>(data.Hit, &handler);
    if (press != nullptr) pointer.press.component = handler;
    if (FindHandler<IPointerClickHandler>(data.Hit, &handler) != nullptr) {
        pointer.click.component = handler;
        // With no pointer-down handler, the click handler stands in as the pressed object and so
        // still gets the pointer-up.
        if (press == nullptr) pointer.press.component = handler;
    }
    if (FindHandler<IDragHandler>(data.Hit, &handler) != nullptr) pointer.drag.component = handler;
    Send<IPointerDownHandler>(_engine, press, "pointer down",
                              [&](IPointerDownHandler& target) { target.OnPointerDown(data); });
}

void EventSystem::HandleMove(int id, glm::vec2 position) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) {
        // A hovering mouse: observable, but nothing is pressed.
        PointerEventData data{id, position, glm::vec2(0.0f), position, RaycastPlaced(position), false};
        POINTER_MOVE.Raise(data);
        return;
    }
    Pointer_& pointer = it->second;
    // Measured from the previous event, while the drag threshold further down is measured from the
    // press position.
    const glm::vec2 delta = position - pointer.state.Position;
    pointer.state.Position = position;
    PointerEventData data{
        id, position, delta, pointer.state.PressPosition, RaycastPlaced(position), pointer.state.Dragging};
    POINTER_MOVE.Raise(data);
    // Listeners hear of a move that goes nowhere, but it neither starts nor continues a drag.
    if (delta == glm::vec2(0.0f)) return;

    GameObject* drag = pointer.drag.Get();
    if (drag == nullptr) return;
    if (!pointer.state.Dragging) {
        bool threshold = true;
        // One handler on the object that declines the threshold is enough to start the drag at the
        // first real movement.
        Send<IDragHandler>(_engine, drag, "drag threshold",
                           [&](IDragHandler& target) { threshold = threshold && target.UseDragThreshold(); });
        const float moved = glm::length(position - pointer.state.PressPosition);
        // With the default threshold of 10, a press at (100, 100) moved to (106, 108) has gone
        // exactly 10 pixels and starts the drag; at (106, 107) it still waits.
        if (threshold && moved < DragThreshold) return;
        pointer.state.Dragging = true;
        // The data was filled in before the drag began, so the flag is updated for the handlers
        // called from here on.
        data.Dragging = true;
        // A drag of something else (a list under a button) takes the pointer from the pressed object.
        if (pointer.click.Get() != drag) pointer.eligibleForClick = false;
        if (GameObject* press = pointer.press.Get(); press != nullptr && press != drag) {
            Send<IPointerUpHandler>(_engine, press, "pointer up",
                                    [&](IPointerUpHandler& target) { target.OnPointerUp(data); });
            // Forgetting the pressed object keeps HandleUp from sending it a second pointer-up.
            pointer.press.component.reset();
        }
        Send<IBeginDragHandler>(_engine, drag, "begin drag",
                                [&](IBeginDragHandler& target) { target.OnBeginDrag(data); });
    }
    // Looked up again because a pointer-up or begin-drag handler may have destroyed the dragged
    // object. The move that starts a drag also delivers its first OnDrag.
    if (GameObject* target = pointer.drag.Get()) {
        Send<IDragHandler>(_engine, target, "drag", [&](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::HandleUp(int id, glm::vec2 position) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return;
    // Copied and erased before anything is raised: listeners and handlers then find the pointer
    // already up, and nothing they do to the map can affect this record.
    Pointer_ pointer = it->second;
    _pointers.erase(it);
    const glm::vec2 delta = position - pointer.state.Position;
    PointerEventData data{
        id, position, delta, pointer.state.PressPosition, RaycastPlaced(position), pointer.state.Dragging};
    POINTER_UP.Raise(data);

    Send<IPointerUpHandler>(_engine, pointer.press.Get(), "pointer up",
                            [&](IPointerUpHandler& target) { target.OnPointerUp(data); });
    GameObject* click = pointer.click.Get();
    // A click needs the nearest click handler under the release to be the one found at the press.
    // Sliding from a button's label to its icon still clicks; releasing outside the button does
    // not.
    if (pointer.eligibleForClick && click != nullptr &&
        FindHandler<IPointerClickHandler>(data.Hit) == click) {
        Send<IPointerClickHandler>(_engine, click, "pointer click",
                                   [&](IPointerClickHandler& target) { target.OnPointerClick(data); });
    }
    // Sent last, after the pointer-up and any click, and only if a drag really started.
    if (pointer.state.Dragging) {
        Send<IEndDragHandler>(_engine, pointer.drag.Get(), "end drag",
                              [&](IEndDragHandler& target) { target.OnEndDrag(data); });
    }
}

GameObject* EventSystem::Raycast(glm::vec2 screenPosition) {
    UpdateLayout();
    return RaycastPlaced(screenPosition);
}

GameObject* EventSystem::RaycastPlaced(glm::vec2 screenPosition) {
    const std::vector<Canvas*> canvases = Canvases();
    // Both lists run back to front, so walking them in reverse meets the top-most element first
    // and the first match is the answer.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<UiElement> elements = (*canvas)->DrawList();
        for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
            if (!IsRaycastTarget(*element) || !element->ScreenRect.Contains(screenPosition)) continue;
            // The part of an element outside its clip rectangle is not drawn, so it must not catch
            // the pointer either.
            if (element->Clipped && !element->Clip.Contains(screenPosition)) continue;
            return element->Object;
        }
    }
    return nullptr;
}

std::vector<Canvas*> EventSystem::Canvases() const {
    // The stale flag has to be tested before the loop reads the cached pointers: RemoveCanvas sets
    // it, which keeps a removed canvas from being dereferenced.
    bool current = !_sortedStale && _sortedVersion == _engine.HierarchyVersion();
    for (size_t i = 0; current && i < _sorted.size(); ++i)
        current = _sorted[i]->SortOrder == _sortedOrders[i];
    if (current) return _sorted;
    _sorted.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) _sorted.push_back(canvas);
    }
    // Stable, so canvases with equal SortOrder stay in order of enabling; the later one is drawn
    // on top and is hit first.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    _sortedOrders.clear();
    for (const Canvas* canvas : _sorted) _sortedOrders.push_back(canvas->SortOrder);
    _sortedVersion = _engine.HierarchyVersion();
    _sortedStale = false;
    return _sorted;
}

void EventSystem::UpdateLayout() {
    for (Canvas* canvas : Canvases()) canvas->UpdateLayout();
}

Camera* EventSystem::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->IsMain && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first place in the order.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
    _sortedStale = true;
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    _sortedStale = true;
}

void EventSystem::AddCamera(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void EventSystem::RemoveCamera(Camera& camera) {
    std::erase(_cameras, &camera);
}

void EventSystem::AddLabelClearance(LabelClearance& clearance) {
    if (std::find(_clearances.begin(), _clearances.end(), &clearance) == _clearances.end())
        _clearances.push_back(&clearance);
}

void EventSystem::RemoveLabelClearance(LabelClearance& clearance) {
    std::erase(_clearances, &clearance);
}

}  // namespace engine
