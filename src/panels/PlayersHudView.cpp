/*
 * Shows the previewed character's unlock state: a model change drives the message, while the
 * select button is switched separately by the mediator, which also knows the saved choice.
 */
#include "panels/PlayersHudView.h"

#include "config/UnlockConditionModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

void PlayersHudView::SetSelectButtonVisible(bool visible) {
    if (_selectButton != nullptr) _selectButton->GetGameObject().SetActive(visible);
}

bool PlayersHudView::SelectButtonVisible() const {
    return _selectButton != nullptr && _selectButton->GetGameObject().ActiveSelf();
}

bool PlayersHudView::MessageShown() const {
    return _messageHolder != nullptr && _messageHolder->ActiveSelf();
}

void PlayersHudView::OnModelChanged(level::PlayerModel& model) {
    // A model with no UnlockModel counts as not locked, so the holder is hidden.
    const bool locked = model.UnlockModel != nullptr && !model.UnlockModel->IsUnlocked();
    if (_messageHolder != nullptr) _messageHolder->SetActive(locked);
    // Without an UnlockModel an empty LocalText is set, so the previous character's message does
    // not linger.
    if (_messageText != nullptr)
        _messageText->SetLocal(model.UnlockModel != nullptr ? model.UnlockModel->Message()
                                                            : engine::LocalText{});
}

std::vector<IHudTexts::NamedText> PlayersHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_messageText != nullptr) texts.emplace_back("_messageText", _messageText);
    return texts;
}

}  // namespace ui
