#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/ui/Image.h"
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
    });
    components.Register<Image>("Image", [](Image& image, FieldReader& reader) {
        reader.Read("sprite", image.Sprite);
        reader.Read("color", image.Color);
        reader.Read("fillAmount", image.FillAmount);
        reader.Read("raycastTarget", image.RaycastTarget);
    });
}

}  // namespace engine
