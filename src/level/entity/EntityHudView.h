#pragma once

#include "engine/text/LocalText.h"

#include <string>

#include "hud/BaseHudWithModel.h"
#include "level/entity/EntityModel.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace level {

// The label floating above a place: what it is or its next level, the price still owed, and
// one of three icons (locked, buy, upgrade). A locked place's label is not drawn: the player can
// do nothing there yet, and its zone still tells the level it waits for.
class EntityHudView : public ui::BaseHudWithModel<EntityModel> {
public:
    void Locked();
    void ReadyToPuchase();
    void ReadyToUpdate();
    // Whether the label shows at all: its object is active and its canvas on (a locked place's only
    // while the player is near it).
    bool IsDrawn() const;

    // A sign in place of the model's texts (a key of the string tables), kept until the model next
    // changes.
    void ShowSign(const std::string& key);

    // The label's words in the language in use.
    std::string Info() const;
    const std::string& Price() const { return _price; }

    // The two texts for a model, as the label writes them.
    static engine::LocalText InfoText(const EntityModel& model);
    static std::string PriceText(const EntityModel& model);

    engine::GameObject* _lockedIcon = nullptr;
    engine::GameObject* _purchaseIcon = nullptr;
    engine::GameObject* _updateIcon = nullptr;
    engine::Text* _infoText = nullptr;
    engine::Text* _priceText = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
    void OnModelChanged(EntityModel& model) override;

private:
    void ShowIcon(engine::GameObject* shown, bool drawn, float shownWithin = 0.0f);
    // The label's own canvas, which draws it (a label without one is drawn by an outer canvas).
    engine::Canvas* OwnCanvas() const;

    engine::LocalText _info;
    std::string _price;
};

}  // namespace level
