#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace app {

// The condition of `until`: comparisons `path OP value` joined by `&&`, e.g.
// `cash>=100 && player.state == PlayerIdleState`. The path is dotted into the state (array items by
// index: `places.0.state`); OP is one of == != >= <= > <; the value is a number, true/false, or a
// string, bare or in quotes. A bare value is read as the field's kind: against a string field `0`
// is the text "0". Strings and booleans compare with == and != only.
class DriverCondition {
public:
    // Throws DriverError when the text is not a condition.
    static DriverCondition Parse(std::string_view text);

    // Evaluates every comparison, so a missing path is reported even when an earlier one is false.
    // Throws DriverError naming a path the state lacks, or a value that does not fit the field.
    bool Holds(const engine::Json& state) const;

private:
    enum class Op { Equal, NotEqual, GreaterOrEqual, LessOrEqual, Greater, Less };
    struct Comparison {
        std::string path;
        std::vector<std::string> keys;
        Op op;
        std::string value;
        bool quoted;
    };

    static bool Compare(const Comparison& comparison, const engine::Json& field);

    std::vector<Comparison> _comparisons;
};

}  // namespace app
