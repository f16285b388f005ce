/*
 * Fills one RGBA atlas with icons drawn from signed distance functions, and finds them again by a
 * loosely matched name. The constructor takes the level 0 pixels from the cache or paints them,
 * walking the same list of icons either way, since an icon's position in that list decides its
 * cell. A painted atlas is written back to the cache, and the smaller mipmap levels are then
 * computed from the pixels. Painter blends the shapes of one cell, Add records the texture
 * coordinates under a folded name, and Find folds its argument in the same way.
 */
#include "render/SpriteAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

namespace {

using Color = glm::vec4;

// Signed distances in cell units (0…1, y down), negative inside.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // `half` is the full half-size with the rounded corners included, so radius must not exceed
    // it. On the axis, 0.4 from the centre of a box with half width 0.4 and radius 0.05, q.x is
    // 0.05 and the result 0.05 - 0.05 = 0: the edge.
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 pa = p - a, ba = b - a;
    // h is the nearest point's place along the line, held to 0…1 so that the ends come out round.
    // `width` is half the stroke's thickness, and a and b must differ or the division is by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width;
}
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto edge = [&](glm::vec2 u, glm::vec2 v) {
        const glm::vec2 e = v - u;
        const glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
        return glm::dot(p - u, n);
    };
    // Each edge gives the signed distance to its endless line, and the largest of them is negative
    // where the point lies inside all three. Past a corner this is less than the true distance, so
    // a triangle grown by subtracting a margin keeps its corners sharp.
    float d = std::max({edge(a, b), edge(b, c), edge(c, a)});
    // Either winding: the inside is where all three agree.
    const float other = std::max({-edge(a, b), -edge(b, c), -edge(c, a)});
    return std::min(d, other);
}

// Paints one cell: a list of (distance function, colour) layers, back to front, antialiased.
class Painter {
public:
    // Keeps a reference, so the pixel buffer must already have its full size and must outlive the
    // painter.
    Painter(std::vector<uint8_t>& pixels, int cell) : _pixels(pixels), _cell(cell) {}
    using Shape = std::function<float(glm::vec2)>;
    void Layer(const Shape& shape, Color color) {
        const int cellsPerRow = SpriteAtlas::kSize / SpriteAtlas::kCell;
        // Cells run left to right, then down: with four to a row, cell 5 would be column 1 of row
        // 1.
        const int originX = (_cell % cellsPerRow) * SpriteAtlas::kCell;
        const int originY = (_cell / cellsPerRow) * SpriteAtlas::kCell;
        const float pixel = 1.0f / SpriteAtlas::kCell;
        for (int y = 0; y < SpriteAtlas::kCell; ++y) {
            for (int x = 0; x < SpriteAtlas::kCell; ++x) {
                // Samples at the texel's centre, hence the half.
                const glm::vec2 p{(static_cast<float>(x) + 0.5f) * pixel,
                                  (static_cast<float>(y) + 0.5f) * pixel};
                // Turns distance into coverage over a ramp one texel wide: a centre right on the
                // edge gives 0.5, one half a texel inside gives 1, one half a texel outside gives
                // 0. The colour's alpha then scales it, which makes see-through layers possible.
                const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f) * color.a;
                if (coverage <= 0.0f) continue;
                uint8_t* out =
                    &_pixels[(static_cast<size_t>(originY + y) * SpriteAtlas::kSize + originX + x) * 4];
                const Color below{out[0] / 255.0f, out[1] / 255.0f, out[2] / 255.0f, out[3] / 255.0f};
                // Blends over what is there with colour not multiplied by alpha, so the sum is
                // divided by the new alpha. White at coverage 0.5 on an empty texel stays white
                // with alpha 0.5 instead of turning grey.
                const float alpha = coverage + below.a * (1.0f - coverage);
                const glm::vec3 rgb =
                    alpha > 0.0f
                        ? (glm::vec3(color) * coverage + glm::vec3(below) * below.a * (1.0f - coverage)) /
                              alpha
                        : glm::vec3(0.0f);
                out[0] = static_cast<uint8_t>(std::lround(std::clamp(rgb.r, 0.0f, 1.0f) * 255));
                out[1] = static_cast<uint8_t>(std::lround(std::clamp(rgb.g, 0.0f, 1.0f) * 255));
                out[2] = static_cast<uint8_t>(std::lround(std::clamp(rgb.b, 0.0f, 1.0f) * 255));
                out[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
            }
        }
    }

private:
    std::vector<uint8_t>& _pixels;
    int _cell;
};

const Color kWhite{1, 1, 1, 1};
const Color kOutline{0.16f, 0.2f, 0.3f, 1};
const Color kGreen{0.3f, 0.78f, 0.35f, 1};
const Color kDarkGreen{0.15f, 0.55f, 0.22f, 1};
const Color kGold{1.0f, 0.76f, 0.2f, 1};
const Color kBlue{0.25f, 0.55f, 0.95f, 1};

void Banknotes(Painter& paint) {
    // Counts down so that the front note is painted last. Note 2 is centred at (0.556, 0.58) and
    // note 0 at (0.5, 0.44), so the ones behind show at the lower right.
    for (int i = 2; i >= 0; --i) {
        const float shift = static_cast<float>(i) * 0.07f;
        const glm::vec2 centre{0.5f + shift * 0.4f, 0.5f + shift - 0.06f};
        paint.Layer([=](glm::vec2 p) { return Box(p, centre, {0.4f, 0.22f}, 0.05f) - 0.025f; }, kOutline);
        paint.Layer([=](glm::vec2 p) { return Box(p, centre, {0.4f, 0.22f}, 0.05f); }, kGreen);
        paint.Layer(
            [=](glm::vec2 p) {
                return std::abs(Box(p, centre, {0.32f, 0.15f}, 0.03f)) - 0.012f;
            },
            kDarkGreen);
        paint.Layer([=](glm::vec2 p) { return Circle(p, centre, 0.09f); }, kDarkGreen);
        paint.Layer([=](glm::vec2 p) { return Circle(p, centre, 0.05f); }, {0.55f, 0.9f, 0.55f, 1});
    }
}

void Advert(Painter& paint) {
    // Subtracting 0.03 grows the shape by that much on every side. Painted before the fill of the
    // same box, it remains visible as a rim; the order of the two layers matters.
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.5f}, {0.42f, 0.32f}, 0.1f) - 0.03f; }, kOutline);
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.5f}, {0.42f, 0.32f}, 0.1f);
        },
        {0.98f, 0.42f, 0.45f, 1});
    paint.Layer(
        [](glm::vec2 p) {
            return Triangle(p, {0.41f, 0.34f}, {0.41f, 0.66f}, {0.66f, 0.5f}) - 0.015f;
        },
        kWhite);
}

void Clock(Painter& paint) {
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.44f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.37f); }, kWhite);
    paint.Layer([](glm::vec2 p) { return Segment(p, {0.5f, 0.5f}, {0.5f, 0.24f}, 0.04f); }, kOutline);
    // The short hand, about 0.21 long against 0.26 for the upright one, points a little before
    // four o'clock.
    paint.Layer([](glm::vec2 p) { return Segment(p, {0.5f, 0.5f}, {0.69f, 0.58f}, 0.04f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.06f); }, {0.95f, 0.35f, 0.3f, 1});
}

void Lock(Painter& paint) {
    // The shackle is a full ring. The body, whose top edge is at 0.64 - 0.25 = 0.39, is painted
    // later and hides the lower half, so it must come after.
    paint.Layer([](glm::vec2 p) { return std::abs(Circle(p, {0.5f, 0.4f}, 0.2f)) - 0.07f; }, kOutline);
    paint.Layer(
        [](glm::vec2 p) {
            return std::abs(Circle(p, {0.5f, 0.4f}, 0.2f)) - 0.04f;
        },
        {0.75f, 0.78f, 0.85f, 1});
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.64f}, {0.33f, 0.25f}, 0.07f) - 0.03f; }, kOutline);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.64f}, {0.33f, 0.25f}, 0.07f); }, kGold);
    paint.Layer(
        [](glm::vec2 p) {
            // The minimum of two distances joins the shapes: a round hole with a slot below it.
            return std::min(Circle(p, {0.5f, 0.6f}, 0.07f), Segment(p, {0.5f, 0.6f}, {0.5f, 0.75f}, 0.03f));
        },
        kOutline);
}

// The symbol is painted last, in white, over a disc of radius 0.39; it should stay within that
// circle to keep clear of the dark rim.
void Badge(Painter& paint, Color fill, const Painter::Shape& symbol) {
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.45f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.39f); }, fill);
    paint.Layer(symbol, kWhite);
}

// The wall colour of hotel n's icon: a pastel of its own, the first three as they always were, the
// later ones turning round the colour wheel by the golden angle so that neighbours differ.
Color HotelWall(int hotel) {
    constexpr Color kFirst[] = {{0.98f, 0.9f, 0.72f, 1}, {0.75f, 0.88f, 0.98f, 1}, {0.98f, 0.78f, 0.82f, 1}};
    if (hotel >= 1 && hotel <= 3) return kFirst[hotel - 1];
    // Hue runs 0…6, one unit for each sixth of the wheel. Hotel 4: 0.858 + 2.472 = 3.330, the
    // fraction 0.330 times 6 is about 1.98, which lies in the green sixth.
    const float hue = std::fmod(0.858f + 0.618034f * static_cast<float>(hotel), 1.0f) * 6.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    glm::vec3 rgb{1.0f, x, 0.0f};
    // These tests run in rising order and each overwrites the one before, so the last that holds
    // decides. They can't be reordered without turning into an else chain.
    if (hue >= 1.0f) rgb = {x, 1.0f, 0.0f};
    if (hue >= 2.0f) rgb = {0.0f, 1.0f, x};
    if (hue >= 3.0f) rgb = {0.0f, x, 1.0f};
    if (hue >= 4.0f) rgb = {x, 0.0f, 1.0f};
    if (hue >= 5.0f) rgb = {1.0f, 0.0f, x};
    // Squeezes each channel into 0.72…0.99. Hotel 4, with x about 0.02, comes out near (0.73,
    // 0.99, 0.72).
    rgb = glm::vec3(0.72f) + rgb * 0.27f;  // pastel, like the first three
    return {rgb.r, rgb.g, rgb.b, 1};
}

void Hotel(Painter& paint, Color wall) {
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.56f}, {0.34f, 0.36f}, 0.03f) - 0.03f; }, kOutline);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.56f}, {0.34f, 0.36f}, 0.03f); }, wall);
    paint.Layer(
        [](glm::vec2 p) {
            // Centred on the wall's top edge, 0.56 - 0.36 = 0.2, and wider than the wall, so it
            // covers that edge and overhangs on both sides.
            return Box(p, {0.5f, 0.2f}, {0.4f, 0.07f}, 0.03f);
        },
        {0.9f, 0.3f, 0.3f, 1});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::vec2 centre{0.32f + column * 0.18f, 0.38f + row * 0.15f};
            // Leaves out the middle window of the bottom row, where the door stands: the window
            // would reach down to 0.725 and the door begins at 0.72.
            if (row == 2 && column == 1) continue;
            paint.Layer(
                [=](glm::vec2 p) {
                    return Box(p, centre, {0.05f, 0.045f}, 0.01f);
                },
                {0.55f, 0.8f, 1.0f, 1});
        }
    }
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.82f}, {0.07f, 0.1f}, 0.02f);
        },
        {0.55f, 0.35f, 0.2f, 1});
}

void Person(Painter& paint, Color background, Color shirt, Color hair, bool cap) {
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.5f}, {0.44f, 0.44f}, 0.14f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.11f); }, background);
    paint.Layer(
        [](glm::vec2 p) {
            // The maximum of two distances keeps just what both shapes cover. The circle's centre
            // lies near the cell's bottom, so its upper part shows as the shoulders.
            return std::max(Circle(p, {0.5f, 0.98f}, 0.36f), Box(p, {0.5f, 0.7f}, {0.4f, 0.4f}, 0.11f));
        },
        shirt);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.43f}, 0.19f); }, {0.98f, 0.82f, 0.7f, 1});
    // A circle slightly larger than the face, cut off below y = 0.36. It is painted after the face
    // to cover the forehead, and before the cap, which goes over it.
    paint.Layer([](glm::vec2 p) { return std::max(Circle(p, {0.5f, 0.4f}, 0.21f), p.y - 0.36f); }, hair);
    if (cap)
        paint.Layer(
            [](glm::vec2 p) {
                return Box(p, {0.5f, 0.27f}, {0.2f, 0.06f}, 0.04f);
            },
            {0.95f, 0.3f, 0.3f, 1});
    paint.Layer(
        [](glm::vec2 p) {
            return std::min(Circle(p, {0.43f, 0.46f}, 0.025f), Circle(p, {0.57f, 0.46f}, 0.025f));
        },
        kOutline);
}

void Interior(Painter& paint, Color wall, Color floor, Color bed) {
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.5f}, {0.44f, 0.44f}, 0.1f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.08f); }, wall);
    paint.Layer(
        [](glm::vec2 p) {
            // The second term is negative below y = 0.62, so the floor is the lower part of the
            // wall's own box and keeps its rounded corners.
            return std::max(Box(p, {0.5f, 0.5f}, {0.4f, 0.4f}, 0.08f), 0.62f - p.y);
        },
        floor);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.46f, 0.64f}, {0.24f, 0.09f}, 0.04f); }, bed);
    paint.Layer([](glm::vec2 p) { return Box(p, {0.28f, 0.55f}, {0.06f, 0.06f}, 0.03f); }, kWhite);
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.73f, 0.36f}, {0.09f, 0.09f}, 0.01f);
        },
        {0.55f, 0.8f, 1.0f, 1});
}

// A five-pointed star, point up: the radius swings between the tips and the notches.
float Star(glm::vec2 p, glm::vec2 centre, float radius) {
    const glm::vec2 d = p - centre;
    const float sector = 6.2831853f / 5.0f;
    // Zero points straight up and the angle grows clockwise. Ten sectors are two full turns, added
    // because fmod would keep the sign of a negative angle.
    const float angle = std::atan2(d.x, -d.y) + sector * 10.0f;
    const float t = std::abs(std::fmod(angle, sector) / sector - 0.5f) * 2.0f;  // 1 at a tip, 0 between
    // The edge lies at the full radius at a tip and at half of it in a notch; squaring t makes the
    // points slimmer, as halfway (t = 0.5) it is at 0.625 of the radius.
    const float edge = radius * (0.5f + 0.5f * t * t);
    // The gap measured along the ray is longer than the distance to the slanting side, so it is
    // scaled down to bring the antialiasing ramp closer to one texel.
    return (glm::length(d) - edge) * 0.7f;
}

// The game's logo for the splash: three stars over a hotel front, and a desk bell before it, on a
// round badge.
void Logo(Painter& paint) {
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.49f); }, kOutline);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.455f); }, {0.3f, 0.55f, 0.95f, 1});
    paint.Layer(
        [](glm::vec2 p) {
            // White at alpha 0.55, so the blue disc below shows through the ring.
            return std::abs(Circle(p, {0.5f, 0.5f}, 0.415f)) - 0.01f;
        },
        {1, 1, 1, 0.55f});
    // The hotel front.
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.53f}, {0.2f, 0.2f}, 0.02f) - 0.025f; }, kOutline);
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.53f}, {0.2f, 0.2f}, 0.02f);
        },
        {0.99f, 0.92f, 0.74f, 1});
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.33f}, {0.25f, 0.05f}, 0.025f) - 0.02f; }, kOutline);
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.33f}, {0.25f, 0.05f}, 0.025f);
        },
        {0.93f, 0.3f, 0.3f, 1});
    for (float x : {0.4f, 0.5f, 0.6f}) {
        for (float y : {0.44f, 0.54f}) {
            paint.Layer(
                [=](glm::vec2 p) {
                    return Box(p, {x, y}, {0.035f, 0.032f}, 0.008f);
                },
                {0.55f, 0.8f, 1.0f, 1});
        }
    }
    // Three stars above the sign.
    for (float x : {0.36f, 0.5f, 0.64f}) {
        // The middle star sits a little higher. The exact comparison holds because x comes from
        // the same literal.
        const float y = x == 0.5f ? 0.16f : 0.19f;
        paint.Layer([=](glm::vec2 p) { return Star(p, {x, y}, 0.075f); }, kOutline);
        paint.Layer([=](glm::vec2 p) { return Star(p, {x, y}, 0.055f); }, kGold);
    }
    // The desk bell in front: its plate, its dome and the knob on top.
    paint.Layer([](glm::vec2 p) { return Box(p, {0.5f, 0.83f}, {0.24f, 0.03f}, 0.02f) - 0.02f; }, kOutline);
    paint.Layer(
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.83f}, {0.24f, 0.03f}, 0.02f);
        },
        {0.62f, 0.42f, 0.2f, 1});
    // The upper half of a circle, cut flat at y = 0.8 where the plate begins. It is kept as a
    // function so that the outline and the fill share one shape.
    auto dome = [](glm::vec2 p) { return std::max(Circle(p, {0.5f, 0.8f}, 0.16f), p.y - 0.8f); };
    paint.Layer([=](glm::vec2 p) { return dome(p) - 0.02f; }, kOutline);
    paint.Layer(dome, kGold);
    paint.Layer(
        [](glm::vec2 p) {
            // A highlight on the dome's left, cut at y = 0.76 to end above the rim.
            return std::max(Circle(p, {0.45f, 0.73f}, 0.07f), p.y - 0.76f);
        },
        {1.0f, 0.93f, 0.6f, 1});
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.62f}, 0.035f) - 0.018f; }, kOutline);
    paint.Layer([](glm::vec2 p) { return Circle(p, {0.5f, 0.62f}, 0.035f); }, kGold);
}

}  // namespace

// Makes spellings of one name equal: "CashIcon", "cash_icon" and "Cash" all become "cash", and
// "PlayerIcon0" and "Player0Icon" both become "player0". Add and Find must both go through it or
// lookups would miss.
std::string FoldSpriteName(std::string_view name) {
    std::string folded;
    for (char c : name) {
        if (c == '_' || c == ' ' || c == '-') continue;
        folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Searches from the start after every removal, so an "icon" formed by joining the two sides of
    // a removed one goes too.
    for (size_t at; (at = folded.find("icon")) != std::string::npos;) folded.erase(at, 4);
    return folded;
}

SpriteAtlas::SpriteAtlas(const BakedCache& cache) {
    constexpr std::string_view kCacheName = "icons.bin";
    // The time this file was compiled too: a build that changes the icons (or adds one, moving the
    // cells after it) without recompiling the cache's own file must not read the old atlas.
    const std::string key = BakedCache::BuildKey() + " " + __DATE__ + " " + __TIME__;
    const size_t bytes = static_cast<size_t>(kSize) * kSize * 4;
    std::optional<std::vector<uint8_t>> cached;
    if (const auto runs = cache.Read(kCacheName, key)) cached = UnpackPixelRuns(*runs, bytes);
    const bool paint = !cached;
    if (paint) {
        // Painting starts from fully transparent texels, because each layer blends with what its
        // cell already holds.
        _pixels.assign(bytes, 0);
    } else {
        _pixels = std::move(*cached);
    }
    int cell = 0;
    // Every icon's place is set here either way; only painting it is skipped with a cached atlas.
    auto next = [&](std::initializer_list<const char*> names, const std::function<void(Painter&)>& draw) {
        // A new painter for each icon limits its drawing to that cell. The draw function runs
        // before this call returns, so the lambdas below may capture locals by reference.
        if (paint) {
            Painter painter(_pixels, cell);
            draw(painter);
        }
        for (const char* name : names) Add(name, cell);
        // Counts on in both cases; if it advanced just while painting, the regions would not match
        // a cached atlas.
        ++cell;
    };
    next({"CashIcon", "Cash", "Money"}, Banknotes);
    next({"AdsIcon", "AdvertIcon", "Ads"}, Advert);
    next({"ClockIcon", "Timer"}, Clock);
    next({"LockIcon", "LockedIcon", "Lock"}, Lock);
    next({"PurchaseIcon", "BuyIcon"}, [](Painter& p) {
        Badge(p, kGreen, [](glm::vec2 q) {
            return std::min(Segment(q, {0.3f, 0.5f}, {0.7f, 0.5f}, 0.065f),
                            Segment(q, {0.5f, 0.3f}, {0.5f, 0.7f}, 0.065f));
        });
    });
    next({"UpgradeIcon", "UpdateIcon"}, [](Painter& p) {
        Badge(p, kBlue, [](glm::vec2 q) {
            return std::min(Triangle(q, {0.5f, 0.22f}, {0.27f, 0.5f}, {0.73f, 0.5f}) - 0.01f,
                            Box(q, {0.5f, 0.6f}, {0.09f, 0.16f}, 0.02f));
        });
    });
    // "Hotel<n>Icon" for every hotel the build list may hold, so a hotel added to the content
    // has its icon without a change here; "HotelIcon" and "Hotel0Icon" are the first hotel's.
    for (int hotel = 1; hotel <= kHotelIcons; ++hotel) {
        // The call to next passes a bare pointer into this string, which is fine as Add makes its
        // own copy before the string goes out of scope.
        const std::string name = "Hotel" + std::to_string(hotel) + "Icon";
        if (hotel == 1) {
            next({"HotelIcon", name.c_str(), "Hotel0Icon"}, [](Painter& p) { Hotel(p, HotelWall(1)); });
        } else {
            next({name.c_str()}, [hotel](Painter& p) { Hotel(p, HotelWall(hotel)); });
        }
    }
    next({"StarIcon", "ProgressIcon", "Star"}, [](Painter& p) {
        p.Layer([](glm::vec2 q) { return Star(q, {0.5f, 0.53f}, 0.46f); }, kOutline);
        p.Layer([](glm::vec2 q) { return Star(q, {0.5f, 0.53f}, 0.38f); }, kGold);
    });
    const Color skyBack{0.8f, 0.9f, 1.0f, 1}, peach{1.0f, 0.88f, 0.78f, 1}, mint{0.82f, 0.96f, 0.86f, 1},
        lilac{0.9f, 0.85f, 1.0f, 1};
    // Several aliases may fold to one key, as the first two do here; Add then stores the same
    // region again.
    next({"PlayerIcon0", "Player0Icon", "PlayerIcon", "CharacterIcon0"}, [&](Painter& p) {
        Person(p, skyBack, kBlue, {0.35f, 0.22f, 0.12f, 1}, false);
    });
    next({"PlayerIcon1", "Player1Icon", "CharacterIcon1"}, [&](Painter& p) {
        Person(p, peach, {0.95f, 0.4f, 0.55f, 1}, {0.85f, 0.6f, 0.25f, 1}, false);
    });
    next({"PlayerIcon2", "Player2Icon", "CharacterIcon2"}, [&](Painter& p) {
        Person(p, mint, {0.3f, 0.7f, 0.4f, 1}, {0.15f, 0.12f, 0.1f, 1}, false);
    });
    next({"PlayerIcon3", "Player3Icon", "CharacterIcon3"}, [&](Painter& p) {
        Person(p, lilac, {0.6f, 0.4f, 0.85f, 1}, {0.6f, 0.3f, 0.2f, 1}, false);
    });
    next({"PlayerIcon4", "Player4Icon", "CharacterIcon4"}, [&](Painter& p) {
        Person(p, {1.0f, 0.95f, 0.75f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.1f, 0.08f, 0.08f, 1}, true);
    });
    next({"GuestIcon", "UnitIcon"}, [&](Painter& p) {
        Person(p, peach, {0.95f, 0.65f, 0.25f, 1}, {0.3f, 0.2f, 0.15f, 1}, false);
    });
    next({"ReceptionistIcon", "ReceptionIcon"}, [&](Painter& p) {
        Person(p, skyBack, {0.85f, 0.25f, 0.3f, 1}, {0.2f, 0.15f, 0.1f, 1}, false);
    });
    next({"CleanerIcon", "StaffIcon"}, [&](Painter& p) {
        Person(p, mint, {0.35f, 0.6f, 0.9f, 1}, {0.3f, 0.2f, 0.1f, 1}, true);
    });
    next({"LoaderIcon"}, [&](Painter& p) {
        Person(p, peach, {0.95f, 0.75f, 0.2f, 1}, {0.3f, 0.2f, 0.1f, 1}, true);
    });
    next({"InteriorIcon0", "Interior0"}, [](Painter& p) {
        Interior(p, {0.98f, 0.92f, 0.8f, 1}, {0.85f, 0.65f, 0.45f, 1}, {0.4f, 0.6f, 0.95f, 1});
    });
    next({"InteriorIcon1", "Interior1"}, [](Painter& p) {
        Interior(p, {0.82f, 0.92f, 0.98f, 1}, {0.7f, 0.72f, 0.78f, 1}, {0.95f, 0.45f, 0.5f, 1});
    });
    next({"InteriorIcon2", "Interior2"}, [](Painter& p) {
        Interior(p, {0.9f, 0.98f, 0.86f, 1}, {0.6f, 0.45f, 0.35f, 1}, {0.98f, 0.8f, 0.3f, 1});
    });
    next({"InteriorIcon3", "Interior3"}, [](Painter& p) {
        Interior(p, {0.95f, 0.86f, 0.98f, 1}, {0.9f, 0.8f, 0.7f, 1}, {0.45f, 0.8f, 0.6f, 1});
    });
    next({"attribute_walk_speed", "WalkSpeedIcon"}, [](Painter& p) {
        Badge(p, {0.98f, 0.6f, 0.2f, 1}, [](glm::vec2 q) {
            // Two arrowheads side by side, both pointing right, each made of two strokes that meet
            // at y = 0.5.
            return std::min(std::min(Segment(q, {0.3f, 0.33f}, {0.47f, 0.5f}, 0.05f),
                                     Segment(q, {0.47f, 0.5f}, {0.3f, 0.67f}, 0.05f)),
                            std::min(Segment(q, {0.52f, 0.33f}, {0.69f, 0.5f}, 0.05f),
                                     Segment(q, {0.69f, 0.5f}, {0.52f, 0.67f}, 0.05f)));
        });
    });
    next({"attribute_rotate_speed", "RotateSpeedIcon"}, [](Painter& p) {
        Badge(p, {0.55f, 0.4f, 0.9f, 1}, [](glm::vec2 q) {
            const float ring = std::abs(Circle(q, {0.5f, 0.5f}, 0.2f)) - 0.05f;
            // A negated box is positive inside, so taking the maximum with the ring cuts the box
            // out of it. The triangle is joined on afterwards and therefore isn't cut.
            const float gap = -Box(q, {0.62f, 0.36f}, {0.12f, 0.12f}, 0.0f);  // an opening at the top right
            return std::min(std::max(ring, gap), Triangle(q, {0.6f, 0.2f}, {0.6f, 0.44f}, {0.78f, 0.32f}));
        });
    });
    next({"attribute_capacity", "CapacityIcon"}, [](Painter& p) {
        Badge(p, {0.3f, 0.7f, 0.75f, 1}, [](glm::vec2 q) {
            return std::min({Box(q, {0.4f, 0.62f}, {0.1f, 0.08f}, 0.02f),
                             Box(q, {0.61f, 0.62f}, {0.1f, 0.08f}, 0.02f),
                             Box(q, {0.5f, 0.42f}, {0.1f, 0.08f}, 0.02f)});
        });
    });
    next({"JoystickBase", "JoystickBackground", "JoystickRing"}, [](Painter& p) {
        p.Layer([](glm::vec2 q) { return Circle(q, {0.5f, 0.5f}, 0.47f); }, {0.1f, 0.12f, 0.2f, 0.35f});
        p.Layer(
            [](glm::vec2 q) {
                return std::abs(Circle(q, {0.5f, 0.5f}, 0.45f)) - 0.02f;
            },
            {1, 1, 1, 0.7f});
    });
    next({"JoystickKnob", "JoystickHandle"}, [](Painter& p) {
        p.Layer([](glm::vec2 q) { return Circle(q, {0.5f, 0.5f}, 0.46f); }, {0.2f, 0.25f, 0.35f, 0.5f});
        // Centred 0.03 higher than the dark, half-transparent disc below it, which is left showing
        // mainly at the bottom like a shadow.
        p.Layer([](glm::vec2 q) { return Circle(q, {0.5f, 0.47f}, 0.42f); }, kWhite);
    });
    next({"ToiletPaperIcon", "ToiletPaper", "PaperIcon"}, [](Painter& p) {
        // A roll seen from the side: the body, its round end and the hole of the core.
        auto end = [](glm::vec2 q) {
            // An ellipse, by way of a circle in stretched coordinates. The value is a true
            // distance just along x: subtracting 0.03 scales the shape by 1.25, which adds 0.03 to
            // the half width but 0.065 to the half height.
            return (glm::length((q - glm::vec2(0.3f, 0.5f)) / glm::vec2(0.12f, 0.26f)) - 1.0f) * 0.12f;
        };
        p.Layer([](glm::vec2 q) { return Box(q, {0.55f, 0.5f}, {0.27f, 0.26f}, 0.02f) - 0.03f; }, kOutline);
        p.Layer([=](glm::vec2 q) { return end(q) - 0.03f; }, kOutline);
        p.Layer([](glm::vec2 q) { return Box(q, {0.55f, 0.5f}, {0.27f, 0.26f}, 0.02f); }, kWhite);
        p.Layer(end, {0.93f, 0.93f, 0.95f, 1});
        p.Layer(
            [](glm::vec2 q) {
                return (glm::length((q - glm::vec2(0.3f, 0.5f)) / glm::vec2(0.05f, 0.1f)) - 1.0f) * 0.05f;
            },
            {0.7f, 0.62f, 0.5f, 1});
    });
    next({"SodaCanIcon", "SodaCan", "CanIcon"}, [](Painter& p) {
        // A can standing up: the red body, a white band and the silver lid.
        p.Layer([](glm::vec2 q) { return Box(q, {0.5f, 0.5f}, {0.2f, 0.32f}, 0.05f) - 0.03f; }, kOutline);
        p.Layer(
            [](glm::vec2 q) {
                return Box(q, {0.5f, 0.5f}, {0.2f, 0.32f}, 0.05f);
            },
            {0.86f, 0.16f, 0.18f, 1});
        p.Layer([](glm::vec2 q) { return Box(q, {0.5f, 0.47f}, {0.2f, 0.07f}, 0.0f); }, kWhite);
        p.Layer(
            [](glm::vec2 q) {
                return Box(q, {0.5f, 0.8f}, {0.17f, 0.035f}, 0.02f);
            },
            {0.8f, 0.84f, 0.9f, 1});
    });
    next({"Logo", "GameLogo"}, Logo);
    next({"Circle", "Dot"}, [](Painter& p) {
        p.Layer([](glm::vec2 q) { return Circle(q, {0.5f, 0.5f}, 0.48f); }, kWhite);
    });
    // Written before the mipmaps are made: the cache holds level 0 alone and the rest is computed
    // at each start.
    if (paint) cache.Write(kCacheName, key, PackPixelRuns(_pixels));
    // Each level is the average of 2×2 texels of the one above, as the GL's own would be.
    const std::vector<uint8_t>* above = &_pixels;
    // Goes down to a single texel, so the chain is complete. kSize has to be a power of two, since
    // each level takes the one above to be exactly twice its size.
    for (int size = kSize / 2; size >= 1; size /= 2) {
        std::vector<uint8_t> level(static_cast<size_t>(size) * size * 4);
        const size_t aboveRow = static_cast<size_t>(size) * 2 * 4;
        for (int y = 0; y < size; ++y) {
            const uint8_t* top = above->data() + static_cast<size_t>(y) * 2 * aboveRow;
            const uint8_t* bottom = top + aboveRow;
            uint8_t* out = level.data() + static_cast<size_t>(y) * size * 4;
            for (int x = 0; x < size * 4; ++x) {
                // x counts bytes, four to a texel. Byte 5 is green of texel 1 and maps to 8 + 1 =
                // 9, green of texel 2 above; 4 further on is the same channel of its right
                // neighbour.
                const int texel = (x / 4) * 8 + x % 4;
                // The added 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
                out[x] = static_cast<uint8_t>(
                    (top[texel] + top[texel + 4] + bottom[texel] + bottom[texel + 4] + 2) / 4);
            }
        }
        _mipmaps.push_back(std::move(level));
        // Adding a level may move the vector's elements, so the pointer is taken again after
        // push_back; the old one isn't used past that point.
        above = &_mipmaps.back();
    }
}

// Expects a cell that lies within the atlas; the number is not checked here. A name that folds to
// a key already present replaces that entry's region.
void SpriteAtlas::Add(std::string name, int cell) {
    const int cellsPerRow = kSize / kCell;
    const float step = static_cast<float>(kCell) / kSize;
    // Pulls each side in by half a texel, to the centres of the outermost texels, so that linear
    // filtering at full size doesn't mix in the neighbouring cell.
    const float inset = 0.5f / kSize;
    const float u = static_cast<float>(cell % cellsPerRow) * step;
    const float top = static_cast<float>(cell / cellsPerRow) * step;
    // Rows are stored top first and uploaded as they are, so v grows downwards in the texture.
    SpriteRegion region{{u + inset, top + step - inset}, {u + step - inset, top + inset}};
    _regions[FoldSpriteName(name)] = region;
}

// Gives null for an empty or unknown name. Otherwise the pointer leads into the atlas's own table,
// so the atlas must outlive it.
const SpriteRegion* SpriteAtlas::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = _regions.find(FoldSpriteName(name));
    return found != _regions.end() ? &found->second : nullptr;
}

// Returns the folded keys, "cash" and not "CashIcon", with aliases that fold alike listed once.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, region] : _regions) names.push_back(name);
    return names;
}

}  // namespace render
