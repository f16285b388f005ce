#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Figure.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderContentTypes(ComponentRegistry& components) {
    components.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& mesh, FieldReader& reader) {
        reader.Read("shape", mesh.Shape);
        reader.Read("color", mesh.Color);
        reader.Read("size", mesh.Size);
        reader.Read("offset", mesh.Offset);
    });
    components.Register<Figure>("Figure", [](Figure& figure, FieldReader& reader) {
        reader.Read("skin", figure.Skin);
        reader.Read("shirt", figure.Shirt);
        reader.Read("trousers", figure.Trousers);
        reader.Read("hair", figure.Hair);
        reader.Read("height", figure.Height);
        reader.Read("female", figure.Female);
    });
    components.Register<Animator>("Animator");
}

}  // namespace engine
