#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class EventSystem;
class Text;

// Where a world-space canvas (a place's label, a fill bar) is drawn this frame. Labels are drawn
// turned to face the camera about their canvas's position, and stay out of the way:
// - a label at a side of the screen slides in, up to half its width, to be whole on it; one that
//   still does not fit (its place is out of the view) fades out, so none is cut off;
// - none is drawn under a button of the screen-space panels: one that comes near a button moves
//   aside, up to half its width, and fades where that is not enough;
// - one that would cover a LabelClearance (the player's figure) is moved up over its head, or
//   faded where that would take it more than its own height;
// - one that the distance would draw too small to read is drawn bigger, so that its canvas units
//   are never smaller than a share of the screen's height: a phone reads it at any zoom.
// Every rule changes smoothly with the camera and the player, so nothing pops in and out.
struct WorldLabel {
    Canvas* LabelCanvas = nullptr;
    Rect ScreenRect;                  // pixels from the bottom left, where it is drawn
    glm::vec3 Offset{0.0f};           // world metres added to the canvas's position when it is drawn
    float Opacity = 1.0f;             // multiplies every colour's alpha; 0: not drawn
    float MetresPerUnit = 0.0f;       // world size of one canvas unit as drawn
    std::vector<UiElement> Elements;  // the canvas's draw list, which placing it needed
};

// Every root world-space canvas with something to draw, as seen by the main camera (none without
// one), after a layout pass. The renderer draws from it; the driver reports it.
std::vector<WorldLabel> PlaceWorldLabels(EventSystem& events);

// Canvas units of a world label that span the screen's height at the least: a label's text of 40
// units is then at least 1/67 of the height (12.5 px of a 390×844 phone's 844).
inline constexpr float kLabelUnitsPerScreenHeight = 2700.0f;

// The width a text takes at fontSize (canvas units), judged from the kind of each character so
// that it is never less than the game's font draws it: a box sized by it holds its text whatever
// the language. Rich-text tags are not drawn; an inline sprite is 1.1 of the size wide; the widest
// line counts.
float EstimatedTextWidth(std::string_view text, float fontSize);

// A world label's panel that grows to hold its texts with padding: never narrower than placed in
// the content, wider while a text needs it (a long name, a price, another language). The label's
// canvas and the texts' own boxes widen with it, so no text is shrunk or runs past the panel.
class LabelBox : public Component {
public:
    RectTransform* Box = nullptr;  // the panel drawn behind the texts
    std::vector<Text*> Texts;
    glm::vec2 Padding{26.0f, 12.0f};  // canvas units between a text and the panel's edge

    float Width() const { return _width; }  // the panel's width now

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Shown {  // a text as it was measured
        bool active = false;
        float fontSize = 0.0f;
        std::string text;
    };

    float _placedWidth = 0.0f;  // the panel's width in the content
    float _width = 0.0f;
    std::vector<Shown> _shown;  // one per text
};

}  // namespace engine
