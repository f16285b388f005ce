#pragma once

namespace game {

// Starts loading the hotel saved as the current one: the visit being played ends, the splash
// shows and that hotel's scene loads. The panels reach the game flow only through this.
class IHotelTravel {
public:
    virtual ~IHotelTravel() = default;
    virtual void LoadSavedHotel() = 0;
};

}  // namespace game
