#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
class ParticleBurst;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

class ComponentPoolFactory;

// Money the player can see: notes flying from where cash was collected into the cash counter, a
// "+N" rising over the player, a purchase's pop (its furniture bounces, sparks fly) and a shower
// of notes at a big gain. Only a picture: nothing here touches the wallet or the places, and it
// draws no random numbers (each note's path comes from its index), so play goes on exactly as
// without it. Headless it runs the same, and the driver counts what is alive.
class MoneyEffectsView : public core::BehaviourComponent {
public:
    static constexpr float kNoteStagger = 0.06f;    // seconds between two notes of a flight
    static constexpr float kNoteFlight = 0.55f;     // seconds from the pile to the counter
    static constexpr float kPopDuration = 1.0f;     // seconds a "+N" shows
    static constexpr float kPopRise = 140.0f;       // screen pixels it rises
    static constexpr float kBounceDuration = 0.6f;  // seconds of a purchase's bounce
    static constexpr float kShowerDuration = 1.6f;  // seconds a shower's note falls
    static constexpr float kShowerSpread = 0.9f;    // seconds over which a shower's notes start
    static constexpr int kMostNotesPerFlight = 12;

    // count notes from a screen point (pixels from the bottom left) to the counter, one every
    // kNoteStagger seconds.
    void FlyNotesToCounter(glm::vec2 from, int count);
    // "+amount" at a screen point, rising and fading.
    void PopAmount(glm::vec2 at, int64_t amount);
    // Each object swells and settles back to the scale it has now.
    void Bounce(const std::vector<engine::GameObject*>& objects);
    // The bursts, moved to a world point and played.
    void Burst(const glm::vec3& world);
    // count notes falling from the top of the screen.
    void Shower(int count);
    // Ends everything at once: notes and pops go back to their pools, bounced objects get their
    // scale back.
    void StopAll();

    // The scale of a bouncing object t seconds into its bounce, as a share of its own: it starts
    // small, overshoots and settles on 1.
    static float BounceScale(float t);

    int NotesInFlight() const { return static_cast<int>(_notes.size()); }
    int Pops() const { return static_cast<int>(_pops.size()); }
    int Bounces() const { return static_cast<int>(_bounces.size()); }
    int BurstsPlaying() const;
    int ShowerNotes() const;
    int Live() const { return NotesInFlight() + Pops() + Bounces() + BurstsPlaying(); }

    // Set from content.
    ComponentPoolFactory* _notePool = nullptr;     // images of a note
    ComponentPoolFactory* _popPool = nullptr;      // texts for "+N"
    engine::RectTransform* _cashTarget = nullptr;  // where notes land: the cash counter's icon
    std::vector<engine::ParticleBurst*> _bursts;   // in the world, one a colour

protected:
    void Update() override;
    void OnReleaseResources() override;

private:
    struct Note {
        engine::RectTransform* rect;
        glm::vec2 from, to, bend;  // bend: the curve's middle point
        float delay, elapsed, duration;
        bool shower;
        int index;
    };
    struct Pop {
        engine::Text* text;
        glm::vec2 at;
        float elapsed;
    };
    struct Bouncing {
        engine::GameObject* object;
        glm::vec3 scale;  // its own
        float elapsed;
    };

    glm::vec2 CounterPoint() const;
    glm::vec2 ScreenSize() const;
    bool MoveNote(Note& note, float seconds);  // false once it is done

    std::vector<Note> _notes;
    std::vector<Pop> _pops;
    std::vector<Bouncing> _bounces;
    int _launched = 0;  // notes ever launched: each one's path comes from its number
};

}  // namespace ui
