#pragma once

namespace engine {

// Short vibrations of the device. This one has no motor (a desktop, a headless run); the browser
// installs one that asks the page. Pulses are counted either way, so a test sees them.
class Haptics {
public:
    virtual ~Haptics() = default;

    // Whether the device can vibrate at all.
    virtual bool Available() const { return false; }
    // The player's switch; a device without a motor stays off.
    void SetOn(bool on) { _on = on; }
    bool Switch() const { return _on; }
    bool On() const { return _on && Available(); }

    // A vibration of about that many milliseconds, when on.
    void Pulse(int milliseconds);
    int Pulses() const { return _pulses; }

protected:
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }

private:
    bool _on = true;
    int _pulses = 0;
};

}  // namespace engine
