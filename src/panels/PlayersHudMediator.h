#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "config/OrderedMap.h"
#include "core/SubscriptionSet.h"
#include "hud/Mediator.h"
#include "panels/PlayersHudView.h"

namespace config {
class GameConfig;
}
namespace game {
class CameraController;
class GameView;
class ResourcesManager;
}  // namespace game
namespace level {
class GameManager;
class PlayerModel;
}  // namespace level

namespace ui {

class HudManager;
class PlayerSlotView;
class RawCameraView;

// The characters panel. While it is open the player poses on a stage far above the hotel, where a
// preview camera made for this showing draws it into the panel's image under the panel light; a
// tap on a slot dresses the player as that character, the select button saves an unlocked one,
// and closing puts back the saved character, the player's place, the camera and the world light.
class PlayersHudMediator : public Mediator<PlayersHudView> {
public:
    static constexpr float _rawCameraHeight = 4000.0f;  // metres straight up: nothing else is in view
    // The one render target the preview camera draws into and the panel's raw image shows.
    static constexpr std::string_view kRenderTargetName = "PlayersHudPreview";

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void OnSlotClick(std::shared_ptr<level::PlayerModel> model);
    void OnSelectButtonClick();
    void OnCloseButtonClick();
    void SetViewFromCamera();

    const std::vector<PlayerSlotView*>& Slots() const { return _slots; }
    RawCameraView* PreviewCamera() const { return _rawCameraView; }

protected:
    void Show() override;
    void Hide() override;

private:
    void SetLights(bool panelLight);
    void AddSlots();
    void DestroyPreviewCamera();
    game::CameraController* Camera() const;

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<game::ResourcesManager> _resourcesManager;
    std::shared_ptr<HudManager> _hudManager;

    RawCameraView* _rawCameraView = nullptr;  // made for this showing
    glm::vec3 _positionCached{0.0f};          // the player's position when the panel opened
    bool _shown = false;                      // Show ran and Hide has not yet undone it
    std::vector<PlayerSlotView*> _slots;
    config::OrderedMap<int, std::shared_ptr<level::PlayerModel>> _models;  // by character index
    core::SubscriptionSet _subscriptions;
};

}  // namespace ui
