#pragma once

#include "engine/prefs/SaveTransfer.h"

namespace app {

// The browser's backup: "Back up" downloads a file of every saved key (the text `hotel export`
// writes), "Restore" lets the player choose such a file; the page hands its text to
// hotel_restore_backup (WebMain), which checks it and replaces the save.
class WebSaveTransfer final : public engine::SaveTransfer {
public:
    bool Available() const override { return true; }
    void BackUp(const engine::PrefsStore& store) override;
    void ChooseRestore() override;
};

}  // namespace app
