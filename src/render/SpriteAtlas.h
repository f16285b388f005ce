#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "render/BakedCache.h"

namespace render {

struct SpriteRegion {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // texture space, v up
};

// The game's icons, drawn by code into one RGBA atlas: CashIcon (a green banknote pack), AdsIcon,
// ClockIcon, LockIcon, PurchaseIcon, UpgradeIcon, HotelIcon (Hotel1Icon, Hotel2Icon…), StarIcon,
// character icons (PlayerIcon0…4, GuestIcon, ReceptionistIcon, CleanerIcon, LoaderIcon), the
// characters' attributes (attribute_walk_speed, attribute_rotate_speed, attribute_capacity), interior
// variants (InteriorIcon0…3), the joystick (JoystickRing, JoystickKnob), ToiletPaperIcon, the game's
// Logo and Circle.
// Names match without case and with or without the "Icon" word.
class SpriteAtlas {
public:
    static constexpr int kCell = 256;  // pixels per icon: sharp up to a third of a 1080-wide screen
    static constexpr int kSize = 2048;
    static constexpr int kHotelIcons = 9;  // "Hotel1Icon" … "Hotel9Icon"

    // Read from the cache when it holds this build's icons; else painted, and stored there.
    explicit SpriteAtlas(const BakedCache& cache = BakedCache());

    // The icon of a name, or nullptr when there is none (the caller draws a plain panel).
    const SpriteRegion* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    const std::vector<uint8_t>& Pixels() const { return _pixels; }  // RGBA, top row first
    // The smaller levels for mipmapping (half the size each, down to one pixel), made on the CPU:
    // a software driver takes far longer to make them itself at start-up.
    const std::vector<std::vector<uint8_t>>& Mipmaps() const { return _mipmaps; }

private:
    void Add(std::string name, int cell);

    std::vector<uint8_t> _pixels;
    std::vector<std::vector<uint8_t>> _mipmaps;
    std::map<std::string, SpriteRegion, std::less<>> _regions;  // by folded name
};

// The lookup key of a sprite name: lower case, without "icon" and "_".
std::string FoldSpriteName(std::string_view name);

}  // namespace render
