#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/Localization.h"

namespace engine {

// A player-facing text not yet put into words: a key of the string tables and its arguments.
// Kept this way, a label can say it again in another language. An argument made by KeyArgument
// is itself a key (a hotel's name), put into words in the same language.
struct LocalText {
    std::string key;
    std::vector<std::string> arguments;

    static std::string KeyArgument(std::string_view argumentKey) {
        return std::string(kKeyMark) + std::string(argumentKey);
    }

    bool Empty() const { return key.empty(); }
    std::string In(const Localization& texts) const {
        if (key.empty()) return {};
        std::vector<std::string> words = arguments;
        for (std::string& word : words)
            if (word.starts_with(kKeyMark)) word = texts.Text(std::string_view(word).substr(kKeyMark.size()));
        return texts.Text(key, words);
    }
    bool operator==(const LocalText&) const = default;

private:
    static constexpr std::string_view kKeyMark = "\x1F";
};

}  // namespace engine
