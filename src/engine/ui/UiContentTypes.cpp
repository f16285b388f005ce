/*
 * Ties each UI component's name in content to a function that fills the component from a record's
 * fields. Plain settings are read straight into public members. Where a setter guards the value,
 * the current one is copied to a local, read over and handed to the setter, in an order that
 * matters for Text, Toggle and Slider. Range checks come after the reads and report the field by
 * name through Fail.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelClearance.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldLabels.h"

namespace engine {

// The names are matched against content, so they stay fixed even if a class is renamed. The
// registered functions capture nothing and may be kept after this call returns.
void RegisterUiContentTypes(ComponentRegistry& components) {
    components.Register<Text>("Text", [](Text& text, FieldReader& reader) {
        std::string value;
        reader.Read("text", value);
        // Has to come before SetKey: SetText clears the key, so the other order would lose it.
        text.SetText(value);
        // A player-facing label names its text by key; "text" is then only what tools see unloaded.
        std::string key;
        reader.Read("key", key);
        // Passing an empty key on would end in SetLocal's empty case and wipe the text just set.
        if (!key.empty()) text.SetKey(key);
        reader.Read("fontSize", text.FontSize);
        reader.Read("color", text.Color);
        reader.Read("alignment", text.Alignment);
        reader.Read("bold", text.Bold);
        reader.Read("raycastTarget", text.RaycastTarget);
    });
    components.Register<Image>("Image", [](Image& image, FieldReader& reader) {
        reader.Read("sprite", image.Sprite);
        reader.Read("color", image.Color);
        reader.Read("fillAmount", image.FillAmount);
        reader.Read("raycastTarget", image.RaycastTarget);
    });
    components.Register<RawImage>("RawImage", [](RawImage& image, FieldReader& reader) {
        reader.Read("texture", image.Texture);
        reader.Read("color", image.Color);
        reader.Read("raycastTarget", image.RaycastTarget);
    });
    components.Register<RectTransform>("RectTransform", [](RectTransform& rect, FieldReader& reader) {
        // Takes the getter's result by value, lets the reader overwrite that copy, then calls the
        // setter in either case, so a rectangle's properties change only through its own methods.
        const auto field = [&reader](const char* name, glm::vec2 value, auto set) {
            reader.Read(name, value);
            set(value);
        };
        field("anchorMin", rect.AnchorMin(), [&](const glm::vec2& v) { rect.SetAnchorMin(v); });
        field("anchorMax", rect.AnchorMax(), [&](const glm::vec2& v) { rect.SetAnchorMax(v); });
        field("pivot", rect.Pivot(), [&](const glm::vec2& v) { rect.SetPivot(v); });
        field("sizeDelta", rect.SizeDelta(), [&](const glm::vec2& v) { rect.SetSizeDelta(v); });
        // Set only when the record names it. The local starts at zero rather than at the current
        // position, so an unconditional call could move the rectangle to zero.
        if (reader.Has("anchoredPosition")) {
            glm::vec2 position(0.0f);
            reader.Read("anchoredPosition", position);
            rect.SetAnchoredPosition(position, false);
        }
    });
    components.Register<Canvas>("Canvas", [](Canvas& canvas, FieldReader& reader) {
        reader.Read("renderMode", canvas.Mode);
        reader.Read("sortOrder", canvas.SortOrder);
        reader.Read("pixelsPerMetre", canvas.PixelsPerMetre);
        reader.Read("referenceResolution", canvas.ReferenceResolution);
        // Checked whatever renderMode was read, so a screen-space canvas with 0 is reported too.
        if (canvas.PixelsPerMetre <= 0.0f) reader.Fail("pixelsPerMetre", "must be greater than 0");
    });
    components.Register<LabelClearance>("LabelClearance", [](LabelClearance& clearance, FieldReader& reader) {
        reader.Read("height", clearance.Height);
        reader.Read("radius", clearance.Radius);
        // Zero passes both checks. Label placement measures Height up from the feet and Radius to
        // either side, so a height of 1.8 and a radius of 0.4 keep a figure 0.8 wide and 1.8 tall
        // clear.
        if (clearance.Height < 0.0f) reader.Fail("height", "must not be negative");
        if (clearance.Radius < 0.0f) reader.Fail("radius", "must not be negative");
    });
    components.Register<Mask>("Mask", [](Mask& mask, FieldReader& reader) {
        reader.Read("showMaskGraphic", mask.ShowMaskGraphic);
    });
    components.Register<Button>("Button", [](Button& button, FieldReader& reader) {
        reader.Read("interactable", button.Interactable);
    });
    components.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, FieldReader& reader) {
        reader.Read("allowSwitchOff", group.AllowSwitchOff);
    });
    components.Register<Toggle>("Toggle", [](Toggle& toggle, FieldReader& reader) {
        reader.Read("interactable", toggle.Interactable);
        reader.Ref("graphic", toggle.Graphic);
        bool on = toggle.IsOn();
        reader.Read("isOn", on);
        // Comes after the graphic, which Set shows or hides, and before the group, so that
        // SetGroup sees the final state. If two toggles of one group are both read as on, the
        // later one stays on: SetGroup turns the earlier one off, and that change does raise
        // ON_VALUE_CHANGED.
        toggle.SetIsOnWithoutNotify(on);
        ToggleGroup* group = toggle.Group();
        reader.Ref("group", group);
        toggle.SetGroup(group);
    });
    components.Register<Slider>("Slider", [](Slider& slider, FieldReader& reader) {
        reader.Read("interactable", slider.Interactable);
        // Read before any value is set, since rounding depends on it.
        reader.Read("wholeNumbers", slider.WholeNumbers);
        reader.Ref("fillRect", slider.FillRect);
        reader.Ref("handleRect", slider.HandleRect);
        float minValue = slider.MinValue();
        float maxValue = slider.MaxValue();
        float value = slider.Value();
        reader.Read("minValue", minValue);
        reader.Read("maxValue", maxValue);
        reader.Read("value", value);
        // Reported here because SetLimits would quietly raise the maximum to the minimum. Equal
        // limits are accepted.
        if (maxValue < minValue) reader.Fail("maxValue", "is below minValue");
        // Limits go first because the value is clamped into them: with limits 0 to 10, a value of
        // 5 set beforehand would be cut to 1 by the initial range of 0 to 1. SetLimits may itself
        // notify, as when a minimum of 5 lifts the initial 0.
        slider.SetLimits(minValue, maxValue);
        slider.SetValueWithoutNotify(value);
    });
    components.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& grid, FieldReader& reader) {
        // Padding is a nested record, so its four sides are read through the inner reader, not the
        // grid's.
        reader.Read("padding", grid.Padding, [](FieldReader& record, RectOffset& padding) {
            record.Read("left", padding.Left);
            record.Read("right", padding.Right);
            record.Read("top", padding.Top);
            record.Read("bottom", padding.Bottom);
        });
        reader.Read("cellSize", grid.CellSize);
        reader.Read("spacing", grid.Spacing);
        reader.Read("constraint", grid.Constraint);
        reader.Read("constraintCount", grid.ConstraintCount);
        if (grid.ConstraintCount < 1) reader.Fail("constraintCount", "must be at least 1");
    });
    components.Register<AspectRatioFitter>("AspectRatioFitter",
                                           [](AspectRatioFitter& fitter, FieldReader& reader) {
                                               reader.Read("aspectMode", fitter.Mode);
                                               reader.Read("aspectRatio", fitter.AspectRatio);
                                               // The negated test also refuses NaN, which compares
                                               // false with everything.
                                               if (!(fitter.AspectRatio > 0.0f))
                                                   reader.Fail("aspectRatio", "must be greater than 0");
                                           });
    components.Register<ScrollRect>("ScrollRect", [](ScrollRect& scroll, FieldReader& reader) {
        reader.Ref("content", scroll.Content);
        reader.Ref("viewport", scroll.Viewport);
        reader.Read("vertical", scroll.Vertical);
        reader.Read("horizontal", scroll.Horizontal);
        reader.Read("inertia", scroll.Inertia);
        reader.Read("decelerationRate", scroll.DecelerationRate);
    });
    // The width Box has when LabelBox awakes is its minimum, and padding.x counts on both sides.
    // With padding.x 8, a text estimated at 100 asks for 116, so a box placed at 140 keeps its
    // width and one placed at 90 grows to 116.
    components.Register<LabelBox>("LabelBox", [](LabelBox& box, FieldReader& reader) {
        reader.Ref("box", box.Box);
        reader.Refs("texts", box.Texts);
        reader.Read("padding", box.Padding);
    });
}

}  // namespace engine
