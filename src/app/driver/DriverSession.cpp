/*
 * Keeps the table of named commands and turns one input line into one line of JSON. Execute cuts
 * off the first word as the name and passes the rest to Run, which looks the command up, calls it
 * and wraps its result or its exception as a reply. The constructor fills in the built-in
 * commands, so those added later need other names.
 */
#include "app/driver/DriverSession.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/driver/DriverCommands.h"

namespace app {
namespace {

// Ends the name in a typed line and is refused inside a command's name, since such a name could
// not be reached.
constexpr std::string_view kSpace = " \t\r\n\v\f";

engine::Json ErrorReply(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

// Invalid UTF-8 in a log line or a saved string must not break the reply: it is replaced, not thrown.
std::string ToLine(const engine::Json& reply) {
    // An indent of -1 keeps the reply on one line, and line breaks inside strings come out
    // escaped, so one reply stays one output line.
    return reply.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace

// The quit command captures `this`, so the session must stay where it was built while its commands
// are in use.
DriverSession::DriverSession(DriverHost& host) : _host(host) {
    AddBuiltinCommands(*this, _host);
    AddCommand("quit", [this](const DriverArgs& args) {
        args.RequireCount(0, 0, "quit");
        _quitRequested = true;
        return engine::Json();
    });
}

void DriverSession::AddCommand(std::string name, Command command) {
    if (name.empty() || name.find_first_of(kSpace) != std::string::npos) {
        throw std::logic_error("a driver command's name must be one word: '" + name + "'");
    }
    if (!command) throw std::logic_error("the driver command '" + name + "' has no function");
    // emplace leaves an existing entry as it is and reports false. The name is copied in, not
    // moved, because the message still needs it.
    if (!_commands.emplace(name, std::move(command)).second) {
        throw std::logic_error("the driver command '" + name + "' is already added");
    }
}

// These handlers cover what is thrown around a command, such as while splitting its words or
// writing the reply; Run deals with what the command itself throws.
std::string DriverSession::Execute(const std::string& line) {
    try {
        const size_t start = line.find_first_not_of(kSpace);
        if (start == std::string::npos) return ToLine(ErrorReply("empty command"));
        // For a line of one word find_first_of gives npos, the largest size_t. The minimum turns
        // it into the line's length, so the substr below is empty instead of out of range.
        const size_t end = std::min(line.find_first_of(kSpace, start), line.size());
        const DriverArgs args(std::string_view(line).substr(end));
        return Run(line.substr(start, end - start), args);
    } catch (const std::exception& error) {
        return ToLine(ErrorReply(std::string("internal error: ") + error.what()));
    } catch (...) {
        return ToLine(ErrorReply("internal error"));
    }
}

std::string DriverSession::Run(const std::string& name, const DriverArgs& args) {
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        std::string known;
        for (const auto& [commandName, command] : _commands)
            known += (known.empty() ? "" : ", ") + commandName;
        return ToLine(ErrorReply("unknown command '" + name + "' (commands: " + known + ")"));
    }
    engine::Json result;
    // DriverError is a std::exception too, so its handler must stay first, or bad arguments would
    // be answered as a failure.
    try {
        result = found->second(args);
    } catch (const DriverError& error) {
        return ToLine(ErrorReply(name + ": " + error.what()));
    } catch (const std::exception& error) {
        return ToLine(ErrorReply(name + " failed: " + error.what()));
    } catch (...) {
        return ToLine(ErrorReply(name + " failed"));
    }
    if (!result.is_object() && !result.is_null()) {
        return ToLine(ErrorReply(name + " failed: its reply is not an object"));
    }
    engine::Json reply = {{"ok", true}};
    if (result.is_object()) {
        for (auto& item : result.items()) {
            // The session alone sets `ok`: a command that returns a field of that name cannot turn
            // its reply into something else.
            if (item.key() != "ok") reply[item.key()] = std::move(item.value());
        }
    }
    return ToLine(reply);
}

}  // namespace app
