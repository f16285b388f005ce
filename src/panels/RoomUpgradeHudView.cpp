/*
 * Writes the room's level into the panel's title and passes the engine's quit event on to the
 * mediator, listening only between OnHudEnabled and OnHudDisabled.
 */
#include "panels/RoomUpgradeHudView.h"

#include "engine/Engine.h"

namespace ui {

void RoomUpgradeHudView::SetLvl(int lvl) {
    // A stored level of 2 is passed to the text as "3".
    if (_lvlText != nullptr) _lvlText->SetKey(std::string(_lvlWord), {std::to_string(lvl + 1)});
}

void RoomUpgradeHudView::OnHudEnabled() {
    GetEngine().APPLICATION_QUIT.Add(this, &RoomUpgradeHudView::OnApplicationQuit);
}

void RoomUpgradeHudView::OnHudDisabled() {
    GetEngine().APPLICATION_QUIT.Remove(this, &RoomUpgradeHudView::OnApplicationQuit);
}

void RoomUpgradeHudView::OnApplicationQuit() {
    if (IsActive()) ON_APP_QUIT.Raise();
}

std::vector<IHudTexts::NamedText> RoomUpgradeHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    return texts;
}

}  // namespace ui
