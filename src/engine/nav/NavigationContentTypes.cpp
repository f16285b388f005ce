/*
 * Registers, under their content names, the readers that fill a NavMeshSource and a
 * NavigationAgent from fields, reporting out-of-range values against the field they came from.
 */
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationAgent.h"

namespace engine {

void RegisterNavigationContentTypes(ComponentRegistry& components) {
    components.Register<NavMeshSource>("NavMeshSource", [](NavMeshSource& source, FieldReader& reader) {
        reader.Read("kind", source.Kind);
        // The range is checked only for an area the content names, so the message always concerns
        // a value that was written there.
        if (reader.Has("area")) {
            reader.Read("area", source.Area);
            if (source.Area < 0 || source.Area > NavMeshSource::kMaxArea)
                reader.Fail("area", "expected an area number from 0 to " +
                                        std::to_string(NavMeshSource::kMaxArea) + ", found " +
                                        std::to_string(source.Area));
        }
        reader.Read("size", source.Size);
        // Zero is accepted in each dimension.
        if (source.Size.x < 0.0f || source.Size.y < 0.0f || source.Size.z < 0.0f)
            reader.Fail("size", "expected no negative dimension");
        reader.Read("offset", source.Offset);
    });
    components.Register<NavigationAgent>("NavigationAgent", [](NavigationAgent& agent, FieldReader& reader) {
        // Starts from the agent's current value, so its own default applies when the read leaves
        // the variable alone.
        float speed = agent.Speed();
        reader.Read("speed", speed);
        // Written as a negation so that NaN fails too. The check has to come before SetSpeed,
        // which would quietly turn NaN or a negative speed into 0.
        if (!(speed >= 0.0f)) reader.Fail("speed", "expected a speed of 0 or more metres per second");
        agent.SetSpeed(speed);
        float angularSpeed = agent.AngularSpeed();
        reader.Read("angularSpeed", angularSpeed);
        if (!(angularSpeed >= 0.0f)) reader.Fail("angularSpeed", "expected 0 or more degrees per second");
        agent.SetAngularSpeed(angularSpeed);
    });
}

}  // namespace engine
