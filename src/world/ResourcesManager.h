#pragma once

#include <string_view>

#include "core/Disposable.h"

namespace engine {
class ContentLoader;
class GameObject;
}  // namespace engine

namespace game {

// Resource paths of the object templates the character selection panel builds from.
class ResourcesManager : public core::IDisposable {
public:
    static constexpr std::string_view _rawCameraPath = "templates/RawCamera";
    static constexpr std::string_view _playerSlotPath = "templates/PlayerSlot";
    static constexpr std::string_view _attributeSlotPath = "templates/AttributeSlot";

    explicit ResourcesManager(engine::ContentLoader& content) : _content(content) {}

    engine::GameObject& LoadPlayerSlot(engine::GameObject& parent);
    engine::GameObject& LoadAttributeSlot(engine::GameObject& parent);
    engine::GameObject& LoadRawCameraTemplate(engine::GameObject& parent);
    // Destroys an object made from a template.
    void ReleaseAsset(engine::GameObject& asset);

    void Dispose() override {}

private:
    engine::ContentLoader& _content;
};

}  // namespace game
