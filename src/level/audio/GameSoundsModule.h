#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/audio/SoundCue.h"
#include "world/Module.h"

namespace engine {
class SoundPlayer;
struct Platform;
}  // namespace engine

namespace level {

class GameManager;
class RoomController;
class Place;

// The sounds of one hotel visit: it applies the saved sound and music switches to the engine's
// player and answers the hotel's happenings with their cues. The places only raise events; what
// they sound like is decided here.
class GameSoundsModule : public game::Module {
public:
    static constexpr engine::SoundCue kCashCollected = engine::SoundCue::Coin;
    static constexpr engine::SoundCue kCashPaid = engine::SoundCue::Spend;
    static constexpr engine::SoundCue kPurchaseCompleted = engine::SoundCue::Success;
    static constexpr engine::SoundCue kLevelUp = engine::SoundCue::Fanfare;
    static constexpr engine::SoundCue kCheckIn = engine::SoundCue::Bell;
    static constexpr engine::SoundCue kRoomCleaned = engine::SoundCue::Sparkle;
    static constexpr engine::SoundCue kSaleAtPlace = engine::SoundCue::Coin;  // a drink, say

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

private:
    engine::SoundPlayer& Sound() const;
    void OnCashCollected(int64_t amount);
    void OnCashPaid(glm::vec3 labelPosition);
    void OnPurchaseCompleted();
    void OnSaleAtPlace(Place* place);
    void OnLevelChanged(int level);
    void OnGuestCheckedIn(RoomController* room);
    void OnRoomCleaned(RoomController* room);

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<engine::Platform> _platform;
};

}  // namespace level
