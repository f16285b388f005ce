/*
 * Turns a tagged string into runs of one look each, and decodes UTF-8 one code point at a time.
 * ParseRichText walks the bytes once, holding a stack of colours and a bold depth; a tag changes
 * that state or adds a sprite run, and any other byte goes to the run that matches the state. The
 * helpers before it read a tag's body and refuse what they can't read, which leaves the tag in the
 * text as typed. NextCodepoint shares no state with the parser.
 */
#include "render/RichText.h"

#include <cctype>
#include <optional>

namespace render {

namespace {

// Takes six or eight hex digits after an optional '#'. With six, alpha keeps its initial 1:
// "#80FF00" gives 128/255, 1, 0, 1. Another length or a character outside the hex digits gives
// nullopt.
std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    glm::vec4 color{1.0f};
    for (size_t channel = 0; channel * 2 < hex.size(); ++channel) {
        int value = 0;
        for (size_t i = 0; i < 2; ++i) {
            const char c = hex[channel * 2 + i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view value) {
    value = Trim(value);
    // The size check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The sprite name of a tag body such as sprite="CashIcon" index=0 or sprite name="CashIcon".
std::optional<std::string> SpriteName(std::string_view body) {
    if (body.substr(0, 6) != "sprite") return std::nullopt;
    body.remove_prefix(6);
    body = Trim(body);
    if (body.substr(0, 4) == "name") body = Trim(body.substr(4));
    if (body.empty() || body.front() != '=') return std::nullopt;
    body = Trim(body.substr(1));
    std::string_view name;
    if (!body.empty() && (body.front() == '"' || body.front() == '\'')) {
        // The closing mark must be of the same kind as the opening one; without it the whole tag
        // counts as unknown. What follows the name, such as index=0, is ignored.
        const size_t end = body.find(body.front(), 1);
        if (end == std::string_view::npos) return std::nullopt;
        name = body.substr(1, end - 1);
    } else {
        name = body.substr(0, body.find(' '));
    }
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

}  // namespace

// The caller must pass an index below text.size(), as the first byte is read unchecked. Each path
// moves the index forward, so a loop over broken text still ends.
char32_t NextCodepoint(std::string_view text, size_t& index) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(index);
    int extra = 0;
    char32_t code;
    if (first < 0x80) {
        ++index;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        extra = 1, code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2, code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3, code = first & 0x07;
    } else {
        ++index;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text uses up the rest and yields a single U+FFFD.
    if (index + extra >= text.size()) {
        index = text.size();
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(index + i) & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is read afresh
            // by the next call and a good character there isn't lost.
            ++index;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 × 64 + 0x29 =
        // 0xE9.
        code = (code << 6) | (byte(index + i) & 0x3F);
    }
    index += extra + 1;
    return code;
}

std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom of the stack, so colors.back() is valid even after
    // surplus closing tags.
    std::vector<glm::vec4> colors{baseColor};
    int boldDepth = 0;
    bool pendingBreak = false;
    // Gives the run that the next character belongs to, opening one when the look has changed, the
    // last run is a sprite or a break is due.
    auto current = [&]() -> TextRun& {
        const bool bold = baseBold || boldDepth > 0;
        if (runs.empty() || !runs.back().sprite.empty() || runs.back().color != colors.back() ||
            runs.back().bold != bold || pendingBreak) {
            runs.push_back({"", "", colors.back(), bold, pendingBreak});
            pendingBreak = false;
        }
        return runs.back();
    };
    size_t index = 0;
    while (index < text.size()) {
        const char c = text[index];
        if (c == '\n') {
            pendingBreak = true;
            // Opens the run at once, even if no text follows on that line: "a\n\nb" gives "a", an
            // empty run with a break, and "b" with a break.
            current();
            ++index;
            continue;
        }
        if (c == '<') {
            const size_t end = text.find('>', index);
            if (end != std::string_view::npos) {
                const std::string_view body = Trim(text.substr(index + 1, end - index - 1));
                bool known = true;
                if (body.substr(0, 6) == "color=") {
                    if (auto color = ParseHexColor(Unquote(body.substr(6))))
                        colors.push_back(*color);
                    else
                        known = false;
                } else if (body == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (body == "b") {
                    ++boldDepth;
                } else if (body == "/b") {
                    if (boldDepth > 0) --boldDepth;
                } else if (auto sprite = SpriteName(body)) {
                    runs.push_back({"", *sprite, colors.back(), false, pendingBreak});
                    pendingBreak = false;
                } else {
                    known = false;
                }
                if (known) {
                    // A tag that was understood is skipped whole. Otherwise control falls through,
                    // the '<' is added as plain text and the rest of the tag follows byte by byte.
                    index = end + 1;
                    continue;
                }
            }
        }
        current().text.push_back(c);
        ++index;
    }
    // A trailing break leaves an empty line behind it, as a text field shows it.
    if (pendingBreak) runs.push_back({"", "", colors.back(), baseBold || boldDepth > 0, true});
    return runs;
}

}  // namespace render
