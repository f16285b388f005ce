/*
 * Plays the money effects on screen and in the world. Launching one takes a widget from a pool, or
 * notes an object's present scale, and appends a record to a list; Update() moves the records on
 * by the frame's time and drops the finished ones, giving pooled widgets back. Bursts have no
 * record and are played and stopped directly. StopAll() ends everything and restores what was
 * changed, while OnReleaseResources() just forgets the records. The records hold raw pointers, so
 * what they point at must outlive them.
 */
#include "panels/effects/MoneyEffectsView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/MathUtil.h"
#include "engine/Engine.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/ComponentPoolFactory.h"

namespace ui {

namespace {

// A number in [0, 1) from an index: the same note always takes the same path.
float Spread(int index, float salt) {
    // The salt gives one index several unrelated values, so each use has its own number, 1 to 8 in
    // this code.
    const float x = std::sin(static_cast<float>(index) * 12.9898f + salt * 78.233f) * 43758.547f;
    // Subtracting the floor keeps negative values in range as well: -0.3 becomes 0.7.
    return x - std::floor(x);
}

glm::vec2 Curve(glm::vec2 from, glm::vec2 bend, glm::vec2 to, float t) {
    // A quadratic Bezier curve: it starts at from, ends at to and is pulled towards bend without
    // reaching it; halfway it is a quarter from, half bend and a quarter to.
    const float u = 1.0f - t;
    return u * u * from + 2.0f * u * t * bend + t * t * to;
}

void SetAlpha(engine::GameObject& object, float alpha) {
    // Handles an image or a text, whichever the object has; the colour itself is kept.
    if (auto* image = object.GetComponent<engine::Image>()) image->Color.a = alpha;
    if (auto* text = object.GetComponent<engine::Text>()) text->Color.a = alpha;
}

}  // namespace

float MoneyEffectsView::BounceScale(float t) {
    if (t <= 0.0f) return 0.75f;
    if (t >= kBounceDuration) return 1.0f;
    // A damped spring from three quarters of the size: over 1 in the first third, then settling.
    const float damping = std::exp(-7.0f * t);
    // At 0 this gives 0.75, matching the early return. Near 0.23 s the cosine is -1 and the
    // damping about 0.2, so the scale peaks at about 1.05. By kBounceDuration it is within 0.002
    // of 1, so the jump to exactly 1 does not show.
    return 1.0f - 0.25f * std::cos(2.0f * 3.14159265f * 2.2f * t) * damping;
}

glm::vec2 MoneyEffectsView::ScreenSize() const {
    const engine::Screen& screen = GetEngine().GetScreen();
    return {static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
}

glm::vec2 MoneyEffectsView::CounterPoint() const {
    if (_cashTarget == nullptr) {
        const glm::vec2 size = ScreenSize();
        // Without a target the notes head for the upper left: (200, 1900) on a screen of 1000 by
        // 2000.
        return {size.x * 0.2f, size.y * 0.95f};
    }
    // Placed by its anchors: bring it up to date with the screen before reading where it is.
    _cashTarget->SyncAncestors();
    return glm::vec2(_cashTarget->GetTransform().Position());
}

void MoneyEffectsView::FlyNotesToCounter(glm::vec2 from, int count) {
    if (_notePool == nullptr) return;
    const glm::vec2 to = CounterPoint();
    const float screen = ScreenSize().y;
    count = std::clamp(count, 0, kMostNotesPerFlight);
    for (int i = 0; i < count; ++i) {
        auto* rect = _notePool->Get<engine::RectTransform>();
        if (rect == nullptr) return;  // the pool has said why
        // Flights and showers share this counter, so successive launches get different paths.
        const int index = _launched++;
        // Each note first swings out to one side, so the flight reads as a spray, not a line.
        const glm::vec2 side{(Spread(index, 1.0f) - 0.5f) * 0.35f * screen,
                             (0.1f + 0.15f * Spread(index, 2.0f)) * screen};
        const glm::vec2 bend = from + side;
        // The delays grow by kNoteStagger: the last of 12 notes starts after 0.66 s and lands at
        // about 1.21 s.
        _notes.push_back(Note{rect, from, to, bend, kNoteStagger * static_cast<float>(i), 0.0f, kNoteFlight,
                              false, index});
        rect->GetTransform().SetPosition(glm::vec3(from, 0.0f));
        rect->GetTransform().SetLocalScale(glm::vec3(0.0f));  // shown from its start
    }
}

void MoneyEffectsView::Shower(int count) {
    if (_notePool == nullptr) return;
    const glm::vec2 size = ScreenSize();
    for (int i = 0; i < count; ++i) {
        auto* rect = _notePool->Get<engine::RectTransform>();
        if (rect == nullptr) return;
        const int index = _launched++;
        const float x = (0.05f + 0.9f * Spread(index, 3.0f)) * size.x;
        // Starts 80 pixels above the screen and ends 80 below it, so notes do not appear or vanish
        // in view.
        const glm::vec2 from{x, size.y + 80.0f};
        const glm::vec2 to{x + (Spread(index, 4.0f) - 0.5f) * 0.3f * size.x, -80.0f};
        const glm::vec2 bend{(from.x + to.x) * 0.5f + (Spread(index, 5.0f) - 0.5f) * 0.4f * size.x,
                             size.y * 0.5f};
        const float delay = kShowerSpread * Spread(index, 6.0f);
        // Between 1.28 and 1.92 s; with the longest delay a shower is over within about 2.8 s.
        const float duration = kShowerDuration * (0.8f + 0.4f * Spread(index, 7.0f));
        _notes.push_back(Note{rect, from, to, bend, delay, 0.0f, duration, true, index});
        rect->GetTransform().SetPosition(glm::vec3(from, 0.0f));
        rect->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
}

void MoneyEffectsView::PopAmount(glm::vec2 at, int64_t amount) {
    if (_popPool == nullptr || amount <= 0) return;
    auto* text = _popPool->Get<engine::Text>();
    if (text == nullptr) return;
    text->SetText("+" + core::MathUtil::NiceCash(amount));
    text->GetTransform().SetPosition(glm::vec3(at, 0.0f));
    // Stays invisible until the first Update() gives it a size.
    text->GetTransform().SetLocalScale(glm::vec3(0.0f));
    _pops.push_back(Pop{text, at, 0.0f});
}

void MoneyEffectsView::Bounce(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* object : objects) {
        if (object == nullptr) continue;
        auto same = std::find_if(_bounces.begin(), _bounces.end(),
                                 [object](const Bouncing& b) { return b.object == object; });
        if (same != _bounces.end()) {
            same->elapsed = 0.0f;  // bounces again from its own scale, not from a squashed one
            continue;
        }
        // The scale must be read before the shrink below, as Update() and StopAll() restore this
        // value.
        const glm::vec3 scale = object->GetTransform().LocalScale();
        _bounces.push_back(Bouncing{object, scale, 0.0f});
        object->GetTransform().SetLocalScale(scale * BounceScale(0.0f));
    }
}

void MoneyEffectsView::Burst(const glm::vec3& world) {
    // All colours at once, each a little aside from the others: bursts played together fly
    // the same pattern, and side by side they read as one burst of many colours.
    static constexpr glm::vec3 kAside[] = {{0.0f, 0.0f, 0.0f}, {0.45f, 0.25f, 0.2f}, {-0.35f, 0.1f, -0.4f}};
    for (size_t i = 0; i < _bursts.size(); ++i) {
        if (_bursts[i] == nullptr) continue;
        // The offsets repeat when there are more bursts than entries: a fourth burst gets the
        // first one's.
        _bursts[i]->GetTransform().SetPosition(world + kAside[i % std::size(kAside)]);
        _bursts[i]->Play();
    }
}

int MoneyEffectsView::BurstsPlaying() const {
    int playing = 0;
    // A burst past its Duration is left out even if it still reports that it is playing.
    for (const engine::ParticleBurst* burst : _bursts)
        if (burst != nullptr && burst->IsPlaying() && burst->Elapsed() < burst->Duration) ++playing;
    return playing;
}

int MoneyEffectsView::ShowerNotes() const {
    return static_cast<int>(
        std::count_if(_notes.begin(), _notes.end(), [](const Note& n) { return n.shower; }));
}

bool MoneyEffectsView::MoveNote(Note& note, float seconds) {
    note.elapsed += seconds;
    const float flown = note.elapsed - note.delay;
    // Still waiting for its delay: it counts as alive but keeps its zero scale.
    if (flown < 0.0f) return true;
    const float t = std::clamp(flown / note.duration, 0.0f, 1.0f);
    engine::Transform& transform = note.rect->GetTransform();
    if (note.shower) {
        transform.SetPosition(glm::vec3(Curve(note.from, note.bend, note.to, t), 0.0f));
        transform.SetLocalScale(glm::vec3(1.3f));
        // The index shifts the phase, so the notes of a shower do not rock in step.
        transform.SetLocalEulerAngles(
            {0.0f, 0.0f, 40.0f * std::sin(6.0f * flown + static_cast<float>(note.index))});
    } else {
        // Eases in and out: a quarter of the time covers about 0.16 of the curve.
        const float eased = t * t * (3.0f - 2.0f * t);
        transform.SetPosition(glm::vec3(Curve(note.from, note.bend, note.to, eased), 0.0f));
        // Pops out, then shrinks into the counter.
        const float scale = t < 0.2f ? t / 0.2f * 1.25f : 1.25f - 0.65f * (t - 0.2f) / 0.8f;
        transform.SetLocalScale(glm::vec3(scale));
        // The tilt, at most 25 degrees either way, fades to none by the time the note lands.
        transform.SetLocalEulerAngles(
            {0.0f, 0.0f, 25.0f * (1.0f - t) * (Spread(note.index, 8.0f) - 0.5f) * 2.0f});
    }
    return t < 1.0f;
}

void MoneyEffectsView::Update() {
    const float dt = GetEngine().GetTime().DeltaTime();
    for (size_t i = 0; i < _notes.size();) {
        if (MoveNote(_notes[i], dt)) {
            ++i;
            continue;
        }
        if (_notePool != nullptr) _notePool->Release(_notes[i].rect);
        // The next note slides into slot i, so i is not advanced here. The widget is released
        // first, while the record still holds its pointer.
        _notes.erase(_notes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < _pops.size();) {
        Pop& pop = _pops[i];
        pop.elapsed += dt;
        const float t = std::clamp(pop.elapsed / kPopDuration, 0.0f, 1.0f);
        if (t >= 1.0f) {
            // The text goes back opaque, or its next use would start faded out.
            SetAlpha(pop.text->GetGameObject(), 1.0f);
            if (_popPool != nullptr) _popPool->Release(pop.text);
            _pops.erase(_pops.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Rises fast, then slows: at half time it has covered 0.75 of kPopRise, 105 pixels.
        const float rise = 1.0f - (1.0f - t) * (1.0f - t);
        pop.text->GetTransform().SetPosition(glm::vec3(pop.at + glm::vec2(0.0f, kPopRise * rise), 0.0f));
        // Swells to 1.3 by t = 0.15 and is back to 1 at 0.3; the fade below starts at 0.65.
        const float scale = t < 0.15f ? 1.3f * t / 0.15f : 1.3f - 0.3f * std::min((t - 0.15f) / 0.15f, 1.0f);
        pop.text->GetTransform().SetLocalScale(glm::vec3(scale));
        SetAlpha(pop.text->GetGameObject(), t < 0.65f ? 1.0f : 1.0f - (t - 0.65f) / 0.35f);
        ++i;
    }
    for (size_t i = 0; i < _bounces.size();) {
        Bouncing& bouncing = _bounces[i];
        bouncing.elapsed += dt;
        // Written before the end is checked, so the last step sets exactly the object's own scale.
        bouncing.object->GetTransform().SetLocalScale(bouncing.scale * BounceScale(bouncing.elapsed));
        if (bouncing.elapsed >= kBounceDuration) {
            _bounces.erase(_bounces.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void MoneyEffectsView::StopAll() {
    for (const Note& note : _notes)
        if (_notePool != nullptr) _notePool->Release(note.rect);
    _notes.clear();
    for (const Pop& pop : _pops) {
        SetAlpha(pop.text->GetGameObject(), 1.0f);
        if (_popPool != nullptr) _popPool->Release(pop.text);
    }
    _pops.clear();
    // A bounce cut short would otherwise leave the object at a squashed or swollen scale.
    for (const Bouncing& bouncing : _bounces) bouncing.object->GetTransform().SetLocalScale(bouncing.scale);
    _bounces.clear();
    for (engine::ParticleBurst* burst : _bursts)
        if (burst != nullptr) burst->Stop();
}

void MoneyEffectsView::OnReleaseResources() {
    // The scenes are going away: what the effects pointed at may be gone already.
    _notes.clear();
    // Nothing is released or rescaled here, because that would go through those pointers.
    _pops.clear();
    _bounces.clear();
}

}  // namespace ui
