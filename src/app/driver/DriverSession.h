#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/driver/DriverArgs.h"
#include "engine/Json.h"

namespace app {

class DriverHost;

// Answers driver commands, one line each, with exactly one line of JSON: {"ok":true,…} or
// {"ok":false,"error":"…"}. A bad command is an error reply, never an exception.
class DriverSession {
public:
    // Returns the reply's fields that follow "ok":true (an object, or null for none). Throws DriverError
    // for bad arguments; any std::exception becomes an error reply as well.
    using Command = std::function<engine::Json(const DriverArgs& args)>;

    // Comes with the built-in commands: step, advance, until, state, prefs, reload, log, clock, quit.
    explicit DriverSession(DriverHost& host);

    // Adds a command named by one word, so the game can add its own (touch, walk, …).
    // Throws std::logic_error when the name is taken or not one word.
    void AddCommand(std::string name, Command command);

    std::string Execute(const std::string& line);
    // Whether `quit` has been answered.
    bool QuitRequested() const { return _quitRequested; }

private:
    std::string Run(const std::string& name, const DriverArgs& args);

    DriverHost& _host;
    std::map<std::string, Command, std::less<>> _commands;
    bool _quitRequested = false;
};

}  // namespace app
