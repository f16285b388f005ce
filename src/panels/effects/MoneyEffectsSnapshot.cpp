/*
 * Counts the running money effects as JSON. Both returns carry the same keys, so a reader need not
 * care whether the view exists.
 */
#include "panels/effects/MoneyEffectsSnapshot.h"

#include "panels/LevelUpHudView.h"
#include "panels/effects/MoneyEffectsView.h"

namespace ui {

engine::Json MoneyEffectsSnapshot(const MoneyEffectsView* view, const LevelUpHudView* levelUp) {
    // Worked out before the view is checked: the confetti belongs to the level-up card and counts
    // even without a money view.
    const int confetti = levelUp != nullptr && levelUp->IsActive() ? levelUp->ConfettiShown() : 0;
    if (view == nullptr)
        return {{"live", 0},    {"notes", 0},  {"shower", 0},         {"pops", 0},
                {"bounces", 0}, {"bursts", 0}, {"confetti", confetti}};
    return {{"live", view->Live()}, {"notes", view->NotesInFlight()}, {"shower", view->ShowerNotes()},
            {"pops", view->Pops()}, {"bounces", view->Bounces()},     {"bursts", view->BurstsPlaying()},
            {"confetti", confetti}};
}

}  // namespace ui
