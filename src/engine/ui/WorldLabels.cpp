#include "engine/ui/WorldLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LabelClearance.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Shares of the screen's height, so that a phone and a window look alike.
constexpr float kFadeBand = 0.02f;      // over which a label fades at an edge or near a button
constexpr float kButtonMargin = 0.01f;  // kept free around a button
constexpr float kHeadMargin = 0.01f;    // kept free above the player's head
// A label moves up at most its own height; what still covers the figure then fades to this.
constexpr float kCoveredOpacity = 0.3f;
// A label moves aside from a button at most this share of its width.
constexpr float kLargestStepAside = 0.5f;
// A button as big as half the screen is a panel's backdrop, not a button to keep clear.
constexpr float kLargestButtonShare = 0.5f;

float Overlap(float lowA, float highA, float lowB, float highB) {
    return std::min(highA, highB) - std::max(lowA, lowB);
}

// How far apart two rectangles are (0 when they meet), in the larger of the two directions.
float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max({a.Min.x - b.Max().x, b.Min.x - a.Max().x, 0.0f});
    const float dy = std::max({a.Min.y - b.Max().y, b.Min.y - a.Max().y, 0.0f});
    return std::max(dx, dy);
}

float Ramp(float value, float band) {
    return band > 0.0f ? std::clamp(value / band, 0.0f, 1.0f) : (value > 0.0f ? 1.0f : 0.0f);
}

// The screen rectangles of the buttons shown on screen-space canvases.
std::vector<Rect> ButtonRects(EventSystem& events, glm::vec2 screen) {
    std::vector<Rect> rects;
    for (Canvas* canvas : events.Canvases()) {
        if (canvas->Mode != RenderMode::ScreenSpace) continue;
        for (Button* button : canvas->GetGameObject().GetComponentsInChildren<Button>()) {
            auto* rectangle = button->GetGameObject().GetComponent<RectTransform>();
            if (!button->Enabled() || rectangle == nullptr) continue;
            const Rect rect = rectangle->ScreenRect();
            if (rect.Size.x <= 0.0f || rect.Size.y <= 0.0f) continue;
            if (rect.Size.x * rect.Size.y > kLargestButtonShare * screen.x * screen.y) continue;
            rects.push_back(rect);
        }
    }
    return rects;
}

struct Billboard {
    glm::vec3 right, up;  // the camera's
    glm::vec2 low, high;  // what the canvas draws, in canvas units about its position
    float metresPerUnit;
};

// Where the canvas is drawn with its position at `anchor`; false when part of it is behind the
// camera's near plane.
bool Project(const Camera& camera, const Billboard& board, glm::vec3 anchor, Rect& rect) {
    const std::array<glm::vec2, 4> local{board.low, glm::vec2(board.low.x, board.high.y), board.high,
                                         glm::vec2(board.high.x, board.low.y)};
    std::array<glm::vec2, 4> points;
    for (size_t i = 0; i < local.size(); ++i) {
        const glm::vec3 corner =
            anchor + (board.right * local[i].x + board.up * local[i].y) * board.metresPerUnit;
        const glm::vec3 screen = camera.WorldToScreenPoint(corner);
        if (screen.z <= camera.Near) return false;
        points[i] = glm::vec2(screen);
    }
    rect = Rect::BoundsOf(points);
    return true;
}

Rect ClearanceRect(const Camera& camera, const LabelClearance& clearance) {
    const glm::vec3 feet = clearance.GetTransform().Position();
    const glm::vec3 head = feet + glm::vec3(0.0f, clearance.Height, 0.0f);
    const glm::vec3 side = camera.GetTransform().Right() * clearance.Radius;
    return Rect::BoundsOf({glm::vec2(camera.WorldToScreenPoint(feet - side)),
                           glm::vec2(camera.WorldToScreenPoint(feet + side)),
                           glm::vec2(camera.WorldToScreenPoint(head - side)),
                           glm::vec2(camera.WorldToScreenPoint(head + side))});
}

// The canvas-local extents of what the canvas draws; false when it draws nothing.
bool Extents(const Canvas& canvas, const std::vector<UiElement>& elements, Billboard& board) {
    if (elements.empty()) return false;
    const glm::mat4 toCanvas = canvas.GetTransform().WorldToLocalMatrix();
    board.low = glm::vec2(std::numeric_limits<float>::max());
    board.high = glm::vec2(std::numeric_limits<float>::lowest());
    for (const UiElement& element : elements) {
        for (const glm::vec3& corner : element.WorldCorners) {
            const glm::vec2 local(toCanvas * glm::vec4(corner, 1.0f));
            board.low = glm::min(board.low, local);
            board.high = glm::max(board.high, local);
        }
    }
    return true;
}

}  // namespace

std::vector<WorldLabel> PlaceWorldLabels(EventSystem& events) {
    std::vector<WorldLabel> labels;
    const Camera* camera = events.MainCamera();
    if (camera == nullptr) return labels;
    const glm::vec2 screen = camera->PixelSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return labels;
    const float band = kFadeBand * screen.y;
    const std::vector<Rect> buttons = ButtonRects(events, screen);
    std::vector<Rect> figures;
    std::vector<glm::vec2> figureSpots;  // on the floor plan, for labels shown only near
    for (const LabelClearance* clearance : events.LabelClearances()) {
        if (!clearance->IsActiveAndEnabled()) continue;
        figures.push_back(ClearanceRect(*camera, *clearance));
        const glm::vec3 feet = clearance->GetTransform().Position();
        figureSpots.emplace_back(feet.x, feet.z);
    }

    for (Canvas* canvas : events.Canvases()) {
        if (canvas->Mode != RenderMode::WorldSpace) continue;
        Billboard board{camera->GetTransform().Right(),
                        camera->GetTransform().Up(),
                        {},
                        {},
                        canvas->GetTransform().LossyScale().x};
        WorldLabel label;
        label.Elements = canvas->DrawList();
        if (!Extents(*canvas, label.Elements, board)) continue;
        label.LabelCanvas = canvas;
        const glm::vec3 anchor = canvas->GetTransform().Position();
        {
            // Never smaller on screen than the least size that reads.
            const glm::vec3 at = camera->WorldToScreenPoint(anchor);
            const glm::vec3 up = camera->WorldToScreenPoint(anchor + board.up);
            const float pixelsPerMetre = glm::distance(glm::vec2(at), glm::vec2(up));
            const float leastPixelsPerUnit = screen.y / kLabelUnitsPerScreenHeight;
            if (at.z > camera->Near && pixelsPerMetre > 0.0f &&
                board.metresPerUnit * pixelsPerMetre < leastPixelsPerUnit)
                board.metresPerUnit = leastPixelsPerUnit / pixelsPerMetre;
        }
        label.MetresPerUnit = board.metresPerUnit;
        if (canvas->ShownWithin > 0.0f) {
            float nearest = std::numeric_limits<float>::max();
            for (const glm::vec2& spot : figureSpots)
                nearest = std::min(nearest, glm::distance(spot, glm::vec2(anchor.x, anchor.z)));
            label.Opacity *= Ramp(canvas->ShownWithin - nearest, 1.0f);
            if (label.Opacity <= 0.0f) {
                labels.push_back(std::move(label));
                continue;
            }
        }
        Rect rect;
        if (!Project(*camera, board, anchor, rect)) {
            label.Opacity = 0.0f;
            labels.push_back(std::move(label));
            continue;
        }

        // Over the player's figure: up by what clears its head (eased in as the figure slides
        // under the label), at most the label's own height; what still covers it fades.
        float liftPixels = 0.0f;
        for (const Rect& figure : figures) {
            const float across = Overlap(rect.Min.x, rect.Max().x, figure.Min.x, figure.Max().x);
            const float upDown = Overlap(rect.Min.y, rect.Max().y, figure.Min.y, figure.Max().y);
            if (across <= 0.0f || upDown <= 0.0f) continue;
            const float weight = Ramp(across, 0.5f * std::min(rect.Size.x, figure.Size.x));
            const float needed = figure.Max().y + kHeadMargin * screen.y - rect.Min.y;
            liftPixels = std::max(liftPixels, std::min(needed, rect.Size.y) * weight);
            const float uncovered = Ramp(needed - rect.Size.y, 0.25f * rect.Size.y) * weight;
            label.Opacity *= glm::mix(1.0f, kCoveredOpacity, uncovered);
        }
        // Near a button: aside, towards the middle of the screen (the buttons stand at its sides),
        // by what keeps it clear, eased in as it comes near from above or below; at most half
        // its width. Where that is not enough it still covers the button and fades out below.
        const float margin = kButtonMargin * screen.y;
        const float clear = margin + band;  // from where a label is drawn whole
        float asidePixels = 0.0f;
        for (const Rect& button : buttons) {
            const float below = button.Min.y - (rect.Max().y + liftPixels);
            const float above = (rect.Min.y + liftPixels) - button.Max().y;
            const float upDown = std::max({below, above, 0.0f});
            const float weight = 1.0f - Ramp(upDown - margin, band);
            const bool rightSide = button.Center().x > 0.5f * screen.x;
            // Only a label on the inner side of the button's middle steps aside.
            if (weight <= 0.0f ||
                (rightSide ? rect.Center().x > button.Center().x : rect.Center().x < button.Center().x))
                continue;
            const float needed =
                rightSide ? rect.Max().x + clear - button.Min.x : button.Max().x + clear - rect.Min.x;
            if (needed <= 0.0f) continue;
            const float aside = (rightSide ? -needed : needed) * weight;
            if (std::abs(aside) > std::abs(asidePixels)) asidePixels = aside;
        }
        // At a side of the screen: in, far enough to be whole on it (a button there may ask more).
        const float outLeft = clear - rect.Min.x;
        const float outRight = rect.Max().x + clear - screen.x;
        if (outLeft > 0.0f) asidePixels = std::max(asidePixels, outLeft);
        if (outRight > 0.0f) asidePixels = std::min(asidePixels, -outRight);
        const float largestAside = kLargestStepAside * rect.Size.x;
        asidePixels = std::clamp(asidePixels, -largestAside, largestAside);

        if (liftPixels > 0.0f || asidePixels != 0.0f) {
            const glm::vec2 at(camera->WorldToScreenPoint(anchor));
            const float upPixelsPerMetre =
                glm::distance(glm::vec2(camera->WorldToScreenPoint(anchor + board.up)), at);
            const float sidePixelsPerMetre =
                glm::distance(glm::vec2(camera->WorldToScreenPoint(anchor + board.right)), at);
            if (upPixelsPerMetre > 0.0f) label.Offset += board.up * (liftPixels / upPixelsPerMetre);
            if (sidePixelsPerMetre > 0.0f) label.Offset += board.right * (asidePixels / sidePixelsPerMetre);
            if (!Project(*camera, board, anchor + label.Offset, rect)) label.Opacity = 0.0f;
        }
        label.ScreenRect = rect;

        // Whole on the screen, and clear of every button.
        const float inset =
            std::min({rect.Min.x, rect.Min.y, screen.x - rect.Max().x, screen.y - rect.Max().y});
        label.Opacity *= Ramp(inset, band);
        for (const Rect& button : buttons) label.Opacity *= Ramp(Gap(rect, button) - margin, band);
        labels.push_back(std::move(label));
    }
    return labels;
}

namespace {

// One character's width per font size, a little over what the game's font (DejaVu Sans, bold
// drawn as a thicker outline on the same advances) draws: the sum is an upper bound of a text's
// width. Letters outside ASCII are judged by their kind.
float CharacterWidth(char32_t c) {
    // ASCII from the space: advances in thousandths of the size, rounded up.
    static constexpr std::array<short, 95> kAscii = {
        330,  420, 470, 860, 650, 980, 800, 290,  410, 410, 520, 860, 340, 380, 340, 350,  // space to /
        650,  650, 650, 650, 650, 650, 650, 650,  650, 650, 360, 360, 860, 860, 860, 550,  // 0 to ?
        1020, 700, 700, 710, 790, 650, 590, 790,  770, 310, 310, 670, 570, 880, 760, 800,  // @ to O
        620,  800, 710, 650, 630, 750, 700, 1010, 700, 630, 700, 410, 350, 410, 860, 520,  // P to _
        520,  630, 650, 570, 650, 630, 370, 650,  650, 290, 290, 590, 290, 990, 650, 630,  // ` to o
        650,  650, 430, 540, 410, 650, 610, 840,  610, 610, 540, 650, 350, 650, 860};      // p to ~
    static constexpr std::u32string_view kWide =
        U"\u2026\u2014\u00c6\u00e6\u0152\u0153\u0416\u0428\u0429\u042e\u0424\u042b";
    static constexpr std::u32string_view kWideSmall = U"\u0436\u0448\u0449\u044e\u0444\u044b\u043c";
    if (c >= 32 && c < 127) return static_cast<float>(kAscii[c - 32]) / 1000.0f;
    if (kWide.find(c) != std::u32string_view::npos) return 1.12f;
    if (kWideSmall.find(c) != std::u32string_view::npos) return 0.92f;
    if (c >= 0xDF && c <= 0xFF) return 0.68f;    // Latin-1 small letters
    if (c >= 0x430 && c <= 0x45F) return 0.70f;  // Cyrillic small letters
    return 0.84f;  // capitals with marks, Latin Extended-A, Cyrillic capitals, marks, sprites' kin
}

// The next code point of UTF-8 text from i, moving i past it; a broken byte counts as one.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 1;
    if (i + static_cast<size_t>(length) > text.size()) length = 1;
    char32_t c = length == 1 ? byte : byte & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(length);
    return c;
}

}  // namespace

float EstimatedTextWidth(std::string_view text, float fontSize) {
    constexpr float kSprite = 1.12f;  // the renderer draws an inline sprite 1.1 of the size wide
    float widest = 0.0f;
    float line = 0.0f;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                if (text.substr(i + 1, 6) == "sprite") line += kSprite;
                i = end + 1;
                continue;
            }
        }
        if (text[i] == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++i;
            continue;
        }
        line += CharacterWidth(NextCodePoint(text, i));
    }
    return std::max(widest, line) * fontSize;
}

void LabelBox::Awake() {
    if (Box != nullptr) _placedWidth = _width = Box->SizeDelta().x;
}

void LabelBox::LateUpdate() {
    if (Box == nullptr) return;
    // Measured again only when a text, its size or what is shown changed: most frames compare.
    _shown.resize(Texts.size());
    bool changed = false;
    for (size_t i = 0; i < Texts.size(); ++i) {
        const Text* text = Texts[i];
        const bool active = text != nullptr && text->GetGameObject().ActiveInHierarchy();
        Shown& shown = _shown[i];
        if (shown.active == active &&
            (!active || (shown.fontSize == text->FontSize && shown.text == text->GetText())))
            continue;
        changed = true;
        shown.active = active;
        shown.fontSize = active ? text->FontSize : 0.0f;
        shown.text = active ? text->GetText() : std::string();
    }
    if (!changed) return;
    float needed = 0.0f;
    for (const Shown& shown : _shown)
        if (shown.active) needed = std::max(needed, EstimatedTextWidth(shown.text, shown.fontSize));
    const float width = std::max(_placedWidth, needed + 2.0f * Padding.x);
    if (width == _width) return;
    _width = width;
    const auto setWidth = [](RectTransform& rect, float x) { rect.SetSizeDelta({x, rect.SizeDelta().y}); };
    setWidth(*Box, width);
    for (Text* text : Texts) {
        if (text == nullptr) continue;
        if (auto* rect = text->GetGameObject().GetComponent<RectTransform>())
            setWidth(*rect, width - 2.0f * Padding.x);
    }
    if (auto* canvas = GetGameObject().GetComponent<RectTransform>()) setWidth(*canvas, width);
}

}  // namespace engine
