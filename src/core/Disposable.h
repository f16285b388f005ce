#pragma once

namespace core {

// Something that holds resources or subscriptions and must be told when it is no longer used.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace core
