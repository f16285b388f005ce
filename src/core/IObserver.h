#pragma once

namespace core {

class Observable;

// Told when an observed model changes; it re-reads whatever it needs from the model.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnObjectChanged(Observable& observable) = 0;
};

}  // namespace core
