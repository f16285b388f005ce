#pragma once

namespace engine {
class AssetStore;
}

namespace config {

class GameConfig;

// The money of a hotel's places for its star count: every price times priceFactor^stars, every
// fee and level reward times earningFactor^stars. Applies to the hotel's records already read
// (configs/hotel<n>/…), in place, so the places built from them next play at those figures; a
// hotel at 0 stars gets its files' figures back.
void ScaleHotelEconomy(engine::AssetStore& assets, int hotel, int stars, double priceFactor,
                       double earningFactor);
void ScaleHotelEconomy(engine::AssetStore& assets, const GameConfig& config, int hotel, int stars);

// value × factor, rounded to a whole cash unit and kept within an int.
int ScaledCash(int value, double factor);

}  // namespace config
