#pragma once

namespace app {

class DriverSession;
class GameRuntime;

// Adds `locate NAME` to a driver session: the screen rectangle of the active button of that name
// (or path), in framebuffer pixels with the origin at the bottom left, and whether a tap at its
// centre reaches it, and whether a finger holds it down. The browser test taps there with a real finger
// instead of `click`; the scenarios check that no world label is drawn over a button.
void AddLocateCommand(DriverSession& session, GameRuntime& runtime);

}  // namespace app
