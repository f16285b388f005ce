#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityView.h"

namespace level {

// A member of staff's figure (over the figure class `TFigure` it builds on), with the sparkles
// played when it is bought or upgraded.
template <class TFigure>
class StaffFigureView : public TFigure {
public:
    void PlayUnitParticles() {
        if (_particles != nullptr) _particles->Play();
    }

    engine::ParticleBurst* _particles = nullptr;
};

// A member of staff in the hotel scene: its record, its figure at its home spot, and its buy zone
// and label. `kind` names it in the message of a scene that left out its record or figure.
template <class TConfig, class TFigure>
class StaffView : public EntityWithHudView {
public:
    explicit StaffView(const char* kind) : _kind(kind) {}

    const TConfig& Config() const { return Required(_config.get(), "_config"); }
    TFigure& UnitView() const { return Required(_unitView, "_unitView"); }

    std::shared_ptr<TConfig> _config;
    TFigure* _unitView = nullptr;

private:
    template <class T>
    T& Required(T* field, const char* name) const {
        if (field == nullptr)
            throw std::logic_error(std::string(_kind) + " \"" + GetGameObject().Path() + "\" has no " + name);
        return *field;
    }

    const char* _kind;
};

}  // namespace level
