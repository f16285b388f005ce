#pragma once

namespace engine {
class Engine;
}

namespace render {

// How many times the screen's width and height the world is drawn at (the panels are always drawn
// at full resolution): lowered a step when frames keep taking longer than their budget, raised a step when
// they keep leaving room, always within [Lowest, Highest].
class RenderScale {
public:
    static constexpr float kStep = 0.1f;
    static constexpr int kSlowFramesToLower = 30;    // in a row over the budget: half a second
    static constexpr int kQuickFramesToRaise = 180;  // in a row under kRoom of it: three seconds
    static constexpr float kRoom = 0.6f;             // of the budget, for a frame to leave room

    RenderScale(float lowest, float highest) { SetLimits(lowest, highest); }

    // New limits (another graphics setting); the scale moves inside them at once.
    void SetLimits(float lowest, float highest);
    // The limits of a graphics setting, given every frame: a setting chosen anew starts at its
    // highest (the player asked for it), and is lowered from there if the frames cannot keep up.
    void Follow(float lowest, float highest);
    // One frame's work took this long against its budget (milliseconds).
    void Report(double frameMilliseconds, double budgetMilliseconds);

    float Scale() const { return _scale; }
    float Lowest() const { return _lowest; }
    float Highest() const { return _highest; }

private:
    float _lowest = 1.0f, _highest = 1.0f, _scale = 1.0f;
    int _slow = 0, _quick = 0;                                // frames in a row
    float _followedLowest = -1.0f, _followedHighest = -1.0f;  // as given, before clamping
};

// A drawn frame of a window or a page: the scale follows the engine's graphics limits and hears how
// long the frame's work took against its frame rate's budget. Gives the scale to draw the next
// frame's world at.
float FollowFrame(RenderScale& scale, const engine::Engine& engine, double workMilliseconds);

}  // namespace render
