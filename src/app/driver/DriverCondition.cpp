/*
 * Turns the text of a condition into a list of comparisons and tests them against a JSON state.
 * Parse runs first: it cuts the text into tokens and reads them in groups of path, operator and
 * value, joined by &&. Holds then walks each split path through the state to a field, whose own
 * kind decides how the value's text is read. Mistakes of form surface in Parse, missing fields and
 * values of the wrong kind in Holds, both as DriverError.
 */
#include "app/driver/DriverCondition.h"

#include <charconv>
#include <cmath>

#include "app/driver/DriverArgs.h"

namespace app {
namespace {

// Quoted is kept apart from Word so that a value like '0' or 'true' in quotes is matched against
// strings only.
enum class TokenKind { Word, Quoted, Operator, And };

// The text of a Quoted token has its quotes and escaping backslashes already removed.
struct Token {
    TokenKind kind;
    std::string text;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// These characters end a bare word, so operators need no spaces around them: `cash>=100` gives
// cash, >= and 100. Minus and dot do not end it, so -1.5 and places.0.state stay whole.
bool EndsWord(char c) {
    return IsSpace(c) || c == '=' || c == '!' || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'';
}

// Scans left to right with one character of look-ahead. At the end of the text `next` is the null
// character, which matches none of the operators.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (IsSpace(c)) {
            ++at;
        } else if (c == '&') {
            if (next != '&') throw DriverError("use && to join comparisons");
            tokens.push_back({TokenKind::And, "&&"});
            at += 2;
        } else if (c == '<' || c == '>' || ((c == '=' || c == '!') && next == '=')) {
            // Takes the = along when it follows, so >= is not read as > with a stray = behind it.
            const size_t length = next == '=' ? 2 : 1;
            tokens.push_back({TokenKind::Operator, std::string(text.substr(at, length))});
            at += length;
        } else if (c == '=' || c == '!') {
            throw DriverError("unknown operator '" + std::string(1, c) + "' (use == != >= <= > <)");
        } else if (c == '"' || c == '\'') {
            std::string value;
            ++at;
            while (at < text.size() && text[at] != c) {
                // A backslash makes the next character literal, so a quote can stand inside its
                // own kind of quotes. Sequences are not translated: a backslash before n gives the
                // letter n.
                if (text[at] == '\\' && at + 1 < text.size()) ++at;
                value += text[at++];
            }
            if (at == text.size()) throw DriverError("a quoted string is not closed");
            ++at;
            tokens.push_back({TokenKind::Quoted, value});
        } else {
            // The branches above take all the characters EndsWord stops at, so at least one
            // character is consumed here and the outer loop moves on.
            const size_t start = at;
            while (at < text.size() && !EndsWord(text[at])) ++at;
            tokens.push_back({TokenKind::Word, std::string(text.substr(start, at - start))});
        }
    }
    return tokens;
}

// `places.0.state` becomes places, 0 and state. Empty parts are refused, so `.cash`, `a..b` and
// `cash.` throw while parsing. After a trailing dot `start` equals the length, for which substr
// gives an empty part.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        keys.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (keys.back().empty()) throw DriverError("'" + path + "' is not a field path");
        if (dot == std::string::npos) return keys;
        start = dot + 1;
    }
}

// Returns a pointer into `state`, so it lasts no longer than that object does. Null means the path
// leads nowhere: an unknown key, a bad index, or a plain value where more keys follow.
const engine::Json* Find(const engine::Json& state, const std::vector<std::string>& keys) {
    const engine::Json* node = &state;
    for (const std::string& key : keys) {
        if (node->is_object()) {
            const auto found = node->find(key);
            if (found == node->end()) return nullptr;
            node = &*found;
        } else if (node->is_array()) {
            size_t index = 0;
            const auto [last, error] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key has to be an index: `1x` stops before its end, and `-1` does not parse
            // as an unsigned number.
            if (error != std::errc() || last != key.data() + key.size() || index >= node->size())
                return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
    }
    return node;
}

std::string KindName(const engine::Json& value) {
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "a boolean";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

}  // namespace

// Each round reads three tokens, then ends or steps over a join. `a==1 && b>2` is seven tokens,
// with comparisons starting at 0 and 4 and the join at 3.
DriverCondition DriverCondition::Parse(std::string_view text) {
    static const std::vector<std::pair<std::string, Op>> kOperators = {
        {"==", Op::Equal},       {"!=", Op::NotEqual}, {">=", Op::GreaterOrEqual},
        {"<=", Op::LessOrEqual}, {">", Op::Greater},   {"<", Op::Less}};
    const std::vector<Token> tokens = Tokenize(text);
    if (tokens.empty()) throw DriverError("expected a condition like cash>=100");
    DriverCondition condition;
    size_t at = 0;
    while (true) {
        // The length test stands first so that the three reads after it stay in range. The path
        // must be a bare word, while the value may be quoted.
        if (at + 3 > tokens.size() || tokens[at].kind != TokenKind::Word ||
            tokens[at + 1].kind != TokenKind::Operator ||
            (tokens[at + 2].kind != TokenKind::Word && tokens[at + 2].kind != TokenKind::Quoted)) {
            throw DriverError("expected a comparison 'path OP value' in '" + std::string(text) + "'");
        }
        // Tokenize produces just the six operators in the table, so the loop below is sure to
        // replace the initial Equal with the typed one.
        Comparison comparison{tokens[at].text, SplitPath(tokens[at].text), Op::Equal, tokens[at + 2].text,
                              tokens[at + 2].kind == TokenKind::Quoted};
        for (const auto& [name, op] : kOperators) {
            if (name == tokens[at + 1].text) comparison.op = op;
        }
        // Quotes already show that a string is meant, so this fails before any frame runs. For a
        // bare value the field's kind decides, and Compare makes the same check.
        if (comparison.quoted && comparison.op != Op::Equal && comparison.op != Op::NotEqual) {
            throw DriverError("compare strings with == or != only");
        }
        condition._comparisons.push_back(std::move(comparison));
        at += 3;
        if (at == tokens.size()) return condition;
        // The increment inside the test steps past the join, so a condition that ends in && is
        // refused here too.
        if (tokens[at].kind != TokenKind::And || ++at == tokens.size()) {
            throw DriverError("expected && between comparisons in '" + std::string(text) + "'");
        }
    }
}

bool DriverCondition::Holds(const engine::Json& state) const {
    bool holds = true;
    for (const Comparison& comparison : _comparisons) {
        const engine::Json* field = Find(state, comparison.keys);
        if (field == nullptr) throw DriverError("the state has no field '" + comparison.path + "'");
        // Compare stands on the left so that it runs even after a false result. With the operands
        // swapped, a bad value in a later comparison would go unreported.
        holds = Compare(comparison, *field) && holds;
    }
    return holds;
}

// Null is handled before any check of kinds, so a null field gives false even for !=, and a value
// of the wrong kind is not reported until the field is filled.
bool DriverCondition::Compare(const Comparison& comparison, const engine::Json& field) {
    // A field the game has not filled yet (null while a hotel loads) holds nothing: wait for it.
    if (field.is_null()) return false;
    const bool equality = comparison.op == Op::Equal || comparison.op == Op::NotEqual;
    const std::string& path = comparison.path;
    if (comparison.quoted && !field.is_string()) {
        throw DriverError("'" + path + "' is " + KindName(field) + ", not a string");
    }
    if (field.is_string()) {
        if (!equality) throw DriverError("'" + path + "' is a string: compare strings with == or != only");
        // The left side says whether the texts match, the right whether a match is wanted. For
        // idle != walk that is false == false, so the comparison holds.
        return (field.get_ref<const std::string&>() == comparison.value) == (comparison.op == Op::Equal);
    }
    if (field.is_boolean()) {
        if (!equality || (comparison.value != "true" && comparison.value != "false")) {
            throw DriverError("'" + path + "' is a boolean: compare it with == or != and true or false");
        }
        return (field.get<bool>() == (comparison.value == "true")) == (comparison.op == Op::Equal);
    }
    if (!field.is_number()) {
        throw DriverError("'" + path + "' is " + KindName(field) + ": compare numbers, booleans or strings");
    }
    // Both sides are compared as doubles, so 100 equals 100.0 whichever way the state stores it.
    const double left = field.get<double>();
    const double right = ParseNumber(comparison.value, "the value for '" + path + "'");
    switch (comparison.op) {
        case Op::Equal:
            return left == right;
        case Op::NotEqual:
            return left != right;
        case Op::GreaterOrEqual:
            return left >= right;
        case Op::LessOrEqual:
            return left <= right;
        case Op::Greater:
            return left > right;
        case Op::Less:
            return left < right;
    }
    return false;
}

}  // namespace app
