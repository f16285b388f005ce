#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiContentTypes(ComponentRegistry& components) {
    components.Register<Text>("Text", [](Text& text, FieldReader& reader) {
        std::string value;
        reader.Read("text", value);
        text.SetText(value);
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
        reader.Read("anchorMin", rect.AnchorMin);
        reader.Read("anchorMax", rect.AnchorMax);
        reader.Read("pivot", rect.Pivot);
        reader.Read("sizeDelta", rect.SizeDelta);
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
        if (canvas.PixelsPerMetre <= 0.0f) reader.Fail("pixelsPerMetre", "must be greater than 0");
    });
    components.Register<Mask>("Mask", [](Mask& mask, FieldReader& reader) {
        reader.Read("showMaskGraphic", mask.ShowMaskGraphic);
    });
    components.Register<Button>("Button", [](Button& button, FieldReader& reader) {
        reader.Read("interactable", button.Interactable);
    });
    components.Register<Camera>("Camera", [](Camera& camera, FieldReader& reader) {
        reader.Read("orthographic", camera.Orthographic);
        reader.Read("fieldOfView", camera.FieldOfView);
        reader.Read("orthographicSize", camera.OrthographicSize);
        reader.Read("near", camera.Near);
        reader.Read("far", camera.Far);
        reader.Read("isMain", camera.IsMain);
        reader.Read("renderTarget", camera.RenderTarget);
        glm::vec2 size(camera.TargetSize);
        reader.Read("targetSize", size);
        if (size.x < 1.0f || size.y < 1.0f) reader.Fail("targetSize", "must be at least one pixel each way");
        camera.TargetSize = glm::ivec2(size);
        reader.Read("backgroundColor", camera.BackgroundColor);
        reader.Read("depth", camera.Depth);
        if (camera.Near <= 0.0f || camera.Far <= camera.Near) reader.Fail("far", "needs 0 < near < far");
        if (camera.FieldOfView <= 0.0f || camera.FieldOfView >= 180.0f)
            reader.Fail("fieldOfView", "must lie between 0 and 180 degrees");
    });
}

}  // namespace engine
