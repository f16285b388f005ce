#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"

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
        reader.Read("hat", figure.Hat);
        reader.Read("apron", figure.Apron);
    });
    components.Register<Light>("Light", [](Light& light, FieldReader& reader) {
        reader.Read("color", light.Color);
        reader.Read("intensity", light.Intensity);
        reader.Read("ambient", light.Ambient);
    });
    components.Register<ParticleBurst>("ParticleBurst", [](ParticleBurst& burst, FieldReader& reader) {
        reader.Read("color", burst.Color);
        reader.Read("count", burst.Count);
        reader.Read("speed", burst.Speed);
        reader.Read("duration", burst.Duration);
        reader.Read("size", burst.Size);
    });
    components.Register<Animator>("Animator");
}

}  // namespace engine
