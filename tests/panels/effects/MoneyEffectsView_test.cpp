/*
 * Runs the money effects against pooled notes and amount texts, a particle burst and a chair to
 * bounce. Each test starts effects on the view, advances the test bed's clock and checks the
 * counts of what is still running. Ending an effect, by time or through StopAll(), has to give
 * back what it borrowed: notes return to their pool and bounced pieces to their own scale.
 */
#include "panels/effects/MoneyEffectsView.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "hud/ComponentPoolFactory.h"
#include "panels/sprites/SpritesTestBed.h"

namespace {

using testsupport::SpritesTestBed;
using ui::MoneyEffectsView;

class MoneyEffectsViewTest : public ::testing::Test {
protected:
    MoneyEffectsViewTest() {
        _bed.WriteResource("templates/Note", R"({"type": "Template", "object": {"name": "Note",
            "components": [{"type": "RectTransform", "sizeDelta": [96, 64]}, {"type": "Image", "sprite": "CashIcon"}]}})");
        _bed.WriteResource("templates/Pop", R"({"type": "Template", "object": {"name": "Pop",
            "components": [{"type": "RectTransform"}, {"type": "Text"}]}})");
        _notes = &_bed.Pool("Notes", "templates/Note", 4);
        _popPool = &_bed.Pool("Pops", "templates/Pop", 1);
        // The lifecycle is held back while the view's references are filled in; _bed.Create() at
        // the end resumes it with all of them set.
        engine::Engine::LifecycleSuspension suspension(_bed._engine);
        _view = &_bed._game->AddComponent<MoneyEffectsView>();
        _view->_notePool = _notes;
        _view->_popPool = _popPool;
        _view->_cashTarget = _bed._progressIcon;  // at (100, 1800)
        _burst = &_bed._game->CreateChild("Burst").AddComponent<engine::ParticleBurst>();
        _view->_bursts = {_burst};
        _chair = &_bed._scene.CreateObject("Chair");
        // An uneven scale other than 1 shows whether a bounce returns to the piece's own size or
        // just to a unit scale.
        _chair->GetTransform().SetLocalScale({2.0f, 1.0f, 2.0f});
        _bed.Create();
    }

    SpritesTestBed _bed;
    ui::ComponentPoolFactory* _notes = nullptr;
    ui::ComponentPoolFactory* _popPool = nullptr;
    MoneyEffectsView* _view = nullptr;
    engine::ParticleBurst* _burst = nullptr;
    engine::GameObject* _chair = nullptr;
};

TEST_F(MoneyEffectsViewTest, NotesLeaveOneAfterAnotherLandOnTheCounterAndGoBackToTheirPool) {
    _view->FlyNotesToCounter({500, 400}, 3);
    EXPECT_EQ(_view->NotesInFlight(), 3);
    // Three of the pool's four notes are in the air.
    EXPECT_EQ(_notes->CountQueued(), 1);
    _bed.Advance(MoneyEffectsView::kNoteFlight);
    EXPECT_EQ(_view->NotesInFlight(), 2) << "the first has landed, the later ones left after it";
    // The third note leaves two staggers after the first and so lands two staggers later; the
    // extra 0.05 s covers rounding to frames.
    _bed.Advance(2 * MoneyEffectsView::kNoteStagger + 0.05);
    EXPECT_EQ(_view->NotesInFlight(), 0);
    EXPECT_EQ(_notes->CountQueued(), 4);
    // However much is collected, a flight stays a handful of notes.
    _view->FlyNotesToCounter({500, 400}, 1000);
    // The 1000 asked for is cut to the limit, and StopAll() returns every one of those notes to
    // the pool.
    EXPECT_EQ(_view->NotesInFlight(), MoneyEffectsView::kMostNotesPerFlight);
    _view->StopAll();
    EXPECT_EQ(_view->NotesInFlight(), 0);
    EXPECT_EQ(_notes->CountQueued(), MoneyEffectsView::kMostNotesPerFlight);
}

TEST_F(MoneyEffectsViewTest, ABouncedPieceEndsAtItsOwnScaleWhenItSettlesOrIsStopped) {
    _view->Bounce({_chair});
    EXPECT_LT(_chair->GetTransform().LocalScale().x, 2.0f);
    _bed.Advance(0.15);
    // The chair's current scale is a passing one here. Taking it as the size to return to would
    // leave the chair wrongly sized after each interrupted bounce.
    _view->Bounce({_chair});  // again mid-bounce: still its own scale it returns to
    _bed.Advance(MoneyEffectsView::kBounceDuration + 0.05);
    EXPECT_EQ(_view->Bounces(), 0);
    EXPECT_EQ(_chair->GetTransform().LocalScale(), glm::vec3(2.0f, 1.0f, 2.0f));

    _view->Bounce({_chair});
    _bed.Advance(0.1);
    _view->StopAll();
    EXPECT_EQ(_chair->GetTransform().LocalScale(), glm::vec3(2.0f, 1.0f, 2.0f));
}

TEST_F(MoneyEffectsViewTest, TheBounceSwellsPastTheSizeAndSettlesOnIt) {
    // Samples the curve every 0.01 s for its peak, which must pass the normal size visibly but
    // stay below 1.35 times it.
    float most = 0.0f;
    for (float t = 0.0f; t < MoneyEffectsView::kBounceDuration; t += 0.01f)
        most = std::max(most, MoneyEffectsView::BounceScale(t));
    EXPECT_GT(most, 1.05f);
    EXPECT_LT(most, 1.35f);
    EXPECT_FLOAT_EQ(MoneyEffectsView::BounceScale(MoneyEffectsView::kBounceDuration), 1.0f);
}

TEST_F(MoneyEffectsViewTest, APopAndABurstShowForAMomentOnly) {
    _view->PopAmount({300, 300}, 16);
    _view->PopAmount({300, 300}, 0);  // nothing gained, nothing shown
    _view->Burst({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(_view->Pops(), 1);
    EXPECT_EQ(_view->BurstsPlaying(), 1);
    EXPECT_EQ(_burst->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    _bed.Advance(1.2);
    // After 1.2 s both the text and the burst have ended, so nothing is counted as live.
    EXPECT_EQ(_view->Live(), 0);
}

}  // namespace
