/*
 * Registers the render components under their content names, each with a function that copies
 * named fields from a reader into the component. Checks follow the reads they depend on, so they
 * judge the values the component ends up with, defaults included.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Camera.h"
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
        reader.Read("layer", mesh.Layer);
        // The layer is a bit position in the camera's 32-bit CullingMask, so 31 is the last one
        // that has a bit.
        if (mesh.Layer < 0 || mesh.Layer > 31) reader.Fail("layer", "must be from 0 to 31");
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
    components.Register<Camera>("Camera", [](Camera& camera, FieldReader& reader) {
        reader.Read("orthographic", camera.Orthographic);
        reader.Read("fieldOfView", camera.FieldOfView);
        reader.Read("orthographicSize", camera.OrthographicSize);
        reader.Read("near", camera.Near);
        reader.Read("far", camera.Far);
        reader.Read("isMain", camera.IsMain);
        reader.Read("renderTarget", camera.RenderTarget);
        // Read as floats, starting from the present size, and turned into whole pixels only after
        // the check.
        glm::vec2 size(camera.TargetSize);
        reader.Read("targetSize", size);
        if (size.x < 1.0f || size.y < 1.0f) reader.Fail("targetSize", "must be at least one pixel each way");
        // The conversion drops the fraction: 512.7 becomes 512. The check above runs on the
        // floats, and anything it accepts is still at least 1 afterwards.
        camera.TargetSize = glm::ivec2(size);
        reader.Read("backgroundColor", camera.BackgroundColor);
        reader.Read("depth", camera.Depth);
        reader.Read("cullingMask", camera.CullingMask);
        // Perspective depth breaks down with near at 0, and equal planes would divide by zero in
        // either projection. A bad near is reported under "far" too, since the rule concerns the
        // pair: near 0.3 with far 0.3 fails.
        if (camera.Near <= 0.0f || camera.Far <= camera.Near) reader.Fail("far", "needs 0 < near < far");
        // The projection uses the tangent of half the angle, which is 0 at 0 degrees and grows
        // without bound towards 180. Orthographic cameras are held to this as well, though they
        // don't use the angle.
        if (camera.FieldOfView <= 0.0f || camera.FieldOfView >= 180.0f)
            reader.Fail("fieldOfView", "must lie between 0 and 180 degrees");
    });
}

}  // namespace engine
