/*
 * Moves template copies between a live list and a queue of parked ones. Get takes the front of the
 * queue, or a fresh copy when it is empty, and MakeLive places and activates it; releasing sends
 * it through Park to the back. PutInstancesToPool followed by new Gets and HideUnusedInstances
 * redraws a list without switching reused objects off and on.
 */
#include "hud/ComponentPoolFactory.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"

namespace ui {

void ComponentPoolFactory::Awake() {
    // Instances handed out before waking are in use, and the release below would park them.
    if (!_instances.empty()) return;
    // All copies are taken before any is released; releasing each in turn would hand back the same
    // one. Transform is asked for because it needs no component lookup.
    for (int i = 0; i < _count; ++i) Get<engine::Transform>();
    ReleaseAllInstances();
}

engine::GameObject* ComponentPoolFactory::TakeQueued(bool& created) {
    created = false;
    if (_pool.empty()) {
        engine::GameObject* copy = CreateInstance();
        if (copy == nullptr) return nullptr;
        created = true;
        // A new copy passes through the queue too, so both cases leave by the same path below.
        _pool.push_back(copy);
    }
    engine::GameObject* object = _pool.front();
    _pool.pop_front();
    return object;
}

engine::GameObject* ComponentPoolFactory::CreateInstance() {
    engine::ContentLoader& loader = GetEngine().GetPlatform().content;
    try {
        // Made under the content object at once, so its local placement is the template's.
        if (_content != nullptr) return &loader.Instantiate(_template, _content->GetGameObject());
        return &loader.Instantiate(_template, GetGameObject().GetScene());
    } catch (const engine::TemplateCycleError&) {
        // Caught ahead of ContentError so that it reaches the caller, while other content errors
        // are logged and end as nullptr from Get.
        throw;
    } catch (const engine::ContentError& error) {
        core::Log::Error("Pool \"" + GetGameObject().Path() + "\" cannot copy its template: " + error.what());
        return nullptr;
    }
}

void ComponentPoolFactory::ReportMissingComponent(const engine::GameObject& object,
                                                  const std::string& typeName) const {
    core::Log::Error("Pool \"" + GetGameObject().Path() + "\": instance \"" + object.Name() + "\" has no " +
                     typeName);
}

void ComponentPoolFactory::MakeLive(engine::GameObject& object, bool created, int sublingIndex) {
    engine::GameObject* content = _content != nullptr ? &_content->GetGameObject() : nullptr;
    const bool storedElsewhere = _poolStorage != nullptr && _poolStorage != _content;
    // An instance parked without separate storage never left the content object, so only new
    // copies and those coming from storage may need moving.
    if ((created || storedElsewhere) && object.Parent() != content) object.SetParent(content, false);
    _instances.push_back(&object);
    // Already active when it came back through PutInstancesToPool, which does not deactivate.
    if (!object.ActiveSelf()) object.SetActive(true);
    if (object.SiblingIndex() != sublingIndex) object.SetSiblingIndex(sublingIndex);
}

void ComponentPoolFactory::Park(engine::GameObject& object) {
    object.SetActive(false);
    if (_poolStorage != nullptr) object.SetParent(&_poolStorage->GetGameObject(), false);
    _pool.push_back(&object);
}

void ComponentPoolFactory::ReleaseObject(engine::GameObject& object) {
    auto it = std::find(_instances.begin(), _instances.end(), &object);
    // An object that is not live is ignored, so releasing twice cannot queue it twice.
    if (it == _instances.end()) return;
    _instances.erase(it);
    Park(object);
}

void ComponentPoolFactory::ReleaseAllInstances() {
    std::vector<engine::GameObject*> live;
    // The list is emptied first, so a release made while these objects deactivate finds nothing
    // and cannot disturb the loop.
    live.swap(_instances);
    for (engine::GameObject* object : live) Park(*object);
}

void ComponentPoolFactory::PutInstancesToPool() {
    // Live instances go to the front in the order handed out, so the next Gets return the same
    // objects. With A and B live and C parked the queue becomes A, B, C; after one Get,
    // HideUnusedInstances switches off B and C.
    std::deque<engine::GameObject*> pool(_instances.begin(), _instances.end());
    for (engine::GameObject* object : _pool) {
        if (std::find(pool.begin(), pool.end(), object) == pool.end()) pool.push_back(object);
    }
    _pool = std::move(pool);
    _instances.clear();
}

void ComponentPoolFactory::HideUnusedInstances() {
    for (engine::GameObject* object : _pool) object->SetActive(false);
}

void ComponentPoolFactory::Dispose() {
    // Only the queue is destroyed below, so live instances must be moved into it first.
    ReleaseAllInstances();
    for (engine::GameObject* object : _pool) GetEngine().Destroy(*object);
    _pool.clear();
}

}  // namespace ui
