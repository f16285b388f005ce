#include "panels/effects/MoneyEffectsSnapshot.h"

#include "panels/effects/MoneyEffectsView.h"

namespace ui {

engine::Json MoneyEffectsSnapshot(const MoneyEffectsView* view) {
    if (view == nullptr)
        return {{"live", 0}, {"notes", 0}, {"shower", 0}, {"pops", 0}, {"bounces", 0}, {"bursts", 0}};
    return {{"live", view->Live()}, {"notes", view->NotesInFlight()}, {"shower", view->ShowerNotes()},
            {"pops", view->Pops()}, {"bounces", view->Bounces()},     {"bursts", view->BurstsPlaying()}};
}

}  // namespace ui
