#pragma once

namespace engine {

class PrefsStore;

// A copy of the save that the player keeps, offered from the settings where the platform can hand
// over and take back a file (the browser: a download, and a file chosen to upload). The desktop has
// none: its export and import are commands (`hotel export FILE`, `hotel import FILE`).
class SaveTransfer {
public:
    virtual ~SaveTransfer() = default;

    virtual bool Available() const { return false; }
    // Hands the player a file holding every saved key.
    virtual void BackUp(const PrefsStore&) {}
    // Asks the player for a backup file; the one chosen replaces the save between two frames, after
    // its checks, with the old save set aside first, and the game starts again from it.
    virtual void ChooseRestore() {}
};

}  // namespace engine
