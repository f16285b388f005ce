/*
 * Checks the string tables in text/ and the scene and template labels that refer to them by key.
 * Tables are loaded first, then each language is compared with English, its characters are looked
 * up in the font, and finally labels are resolved and measured in each language. A failed load or
 * missing English ends the run, because the later steps depend on them; an unreadable font only
 * drops the glyph and width checks. Findings are gathered in one list in the order of these steps.
 */
#include "app/TextRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"
#include "render/Font.h"
#include "render/RichText.h"
#include "render/TextLayout.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr float kCanvasWidth = 1080.0f;  // the screen canvas's reference width

// Merges the arguments of the plain text and the plural forms, so a single form may leave one out:
// "one room" beside "{0} rooms" still gives {0}.
std::set<int> ArgumentsOf(const engine::TextEntry& entry) {
    std::set<int> all = engine::TextArguments(entry.text);
    for (const auto& [category, form] : entry.forms) {
        const std::set<int> some = engine::TextArguments(form);
        all.insert(some.begin(), some.end());
    }
    return all;
}

// Formats the numbers for a message: 0 and 2 become "{0}, {2}", and an empty set becomes "none".
std::string Listed(const std::set<int>& numbers) {
    std::string text;
    for (int number : numbers) text += (text.empty() ? "{" : ", {") + std::to_string(number) + "}";
    return text.empty() ? "none" : text;
}

// Every text of an entry: the plain one and each plural form.
std::vector<std::string> TextsOf(const engine::TextEntry& entry) {
    std::vector<std::string> texts{entry.text};
    for (const auto& [category, form] : entry.forms) texts.push_back(form);
    return texts;
}

// A label found in a file, kept until the tables can be asked for its key. The path joins the
// object names with slashes, and the font size here applies when the Text component gives no
// number.
struct KeyedLabel {
    std::string file, path, key;
    float fontSize = 36.0f;
    float width = 0.0f, height = 0.0f;  // 0: the box's size is not known from the file
};

// Reads one element of an array field, index 0 for x and 1 for y. A missing field, a field that is
// no array, one that is too short or an element that is no number gives `otherwise`.
float Member(const engine::Json& json, const char* name, int index, float otherwise) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_array() || found->size() <= static_cast<size_t>(index) ||
        !(*found)[index].is_number())
        return otherwise;
    return (*found)[index].get<float>();
}

// The keyed labels of a scene or template, with their box's size where anchors and sizes give it.
void FindKeyedLabels(const engine::Json& object, const std::string& file, const std::string& path,
                     float parentWidth, float parentHeight, std::vector<KeyedLabel>& found, int depth = 0) {
    // Bounds the recursion: objects more than 64 levels below the starting one are ignored,
    // together with their children.
    if (!object.is_object() || depth > 64) return;
    const std::string name = object.value("name", std::string("?"));
    const std::string at = path + "/" + name;
    // An object without a RectTransform keeps its parent's size and so passes it on to its
    // children.
    float width = parentWidth, height = parentHeight;
    const engine::Json* text = nullptr;
    if (const auto components = object.find("components");
        components != object.end() && components->is_array()) {
        for (const auto& component : *components) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", std::string());
            if (type == "RectTransform") {
                // Anchors left out default to 0.5 on both sides, which makes them equal and lets
                // sizeDelta alone decide the size.
                const float minX = Member(component, "anchorMin", 0, 0.5f),
                            maxX = Member(component, "anchorMax", 0, 0.5f);
                const float minY = Member(component, "anchorMin", 1, 0.5f),
                            maxY = Member(component, "anchorMax", 1, 0.5f);
                const float sizeX = Member(component, "sizeDelta", 0, 100.0f),
                            sizeY = Member(component, "sizeDelta", 1, 100.0f);
                // With equal anchors sizeDelta is the size itself; otherwise it is added to the
                // anchored share of the parent. A parent 1080 wide with anchors 0 and 1 and
                // sizeDelta -80 gives 1000. A stretched box in a parent of unknown size stays
                // unknown, 0.
                width = minX == maxX ? sizeX : (parentWidth > 0 ? parentWidth * (maxX - minX) + sizeX : 0.0f);
                height =
                    minY == maxY ? sizeY : (parentHeight > 0 ? parentHeight * (maxY - minY) + sizeY : 0.0f);
            } else if (type == "Text") {
                text = &component;
            } else if (type == "Canvas" && component.value("renderMode", std::string()) == "WorldSpace") {
                width = height = 0.0f;  // world labels are measured in the world, not here
            }
        }
    }
    // Handled after the loop, so a Text listed before its RectTransform still gets the box
    // computed from it. `text` points into the JSON being read, which must stay unchanged until
    // here.
    if (text != nullptr && text->contains("key") && (*text)["key"].is_string()) {
        KeyedLabel label{file, at, (*text)["key"].get<std::string>()};
        if (const auto size = text->find("fontSize"); size != text->end() && size->is_number())
            label.fontSize = size->get<float>();
        label.width = width;
        label.height = height;
        found.push_back(std::move(label));
    }
    // Children are measured against this object's box, not against the one it was given.
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children) FindKeyedLabels(child, file, at, width, height, found, depth + 1);
}

// Holds the tables, the font and the findings of one run. Problems are only ever added, so a
// second Run on the same object would return the earlier ones again; CheckTexts makes a new
// checker for each call.
class TextChecker {
public:
    explicit TextChecker(fs::path root) : _root(std::move(root)) {}

    std::vector<std::string> Run(const std::vector<std::string>& sceneFiles) {
        const fs::path folder = _root / "text";
        if (!fs::is_directory(folder)) {
            // Content without string tables may still name no text by key.
            std::vector<KeyedLabel> labels;
            for (const std::string& file : sceneFiles) ReadLabels(_root / file, file, labels);
            for (const KeyedLabel& label : labels)
                _problems.push_back(label.file + ": " + label.path + ": names the text \"" + label.key +
                                    "\", but the content has no string tables (text/)");
            return _problems;
        }
        try {
            _texts.LoadFolder(folder);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
            return _problems;
        }
        // Borrowed from `_texts`, which is why the tables are not loaded again while the checks
        // below use it.
        const engine::StringTable* english = _texts.Table(engine::Localization::kFallback);
        if (english == nullptr) {
            _problems.push_back(
                "text/en.json: English, which every other language is checked against, is missing");
            return _problems;
        }
        // English is not skipped: its keys match themselves, but its plural forms are still tested
        // for completeness.
        for (const std::string& language : _texts.Languages()) CheckLanguage(language, *english);
        try {
            // On failure `_font` stays empty, and the later steps test for that instead of
            // stopping the run.
            _font.emplace(HOTEL_FONT_FILE);
        } catch (const std::exception& error) {
            _problems.push_back(std::string("the font cannot be read to measure the texts: ") + error.what());
        }
        if (_font) {
            for (const std::string& language : _texts.Languages()) CheckGlyphs(language);
        }
        std::vector<KeyedLabel> labels;
        for (const std::string& file : sceneFiles) ReadLabels(_root / file, file, labels);
        const fs::path templates = _root / "resources" / "templates";
        if (fs::is_directory(templates)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(templates))
                if (entry.path().extension() == ".json") files.push_back(entry.path());
            // Directory iteration has no specified order; sorting keeps the order of the reported
            // problems the same from run to run.
            std::sort(files.begin(), files.end());
            for (const fs::path& path : files)
                ReadLabels(path, "resources/templates/" + path.filename().string(), labels);
        }
        for (const KeyedLabel& label : labels) CheckLabel(label, *english);
        return _problems;
    }

private:
    std::string FileOf(const std::string& language) const { return "text/" + language + ".json"; }

    // Goes through the keys twice: English against this table for missing or differing entries,
    // then this table against English for keys that English does not know.
    void CheckLanguage(const std::string& language, const engine::StringTable& english) {
        const engine::StringTable& table = *_texts.Table(language);
        const std::string file = FileOf(language);
        for (const auto& [key, entry] : english.Entries()) {
            const engine::TextEntry* own = table.Find(key);
            if (own == nullptr) {
                _problems.push_back(file + ": " + key + ": the key is missing");
                continue;
            }
            // Compares sets, so order and repetition are free: "{1} of {0}" matches "{0} of {1}".
            // Dropping or adding a number does not.
            if (ArgumentsOf(*own) != ArgumentsOf(entry)) {
                _problems.push_back(file + ": " + key + ": uses the arguments " + Listed(ArgumentsOf(*own)) +
                                    " where English uses " + Listed(ArgumentsOf(entry)));
            }
            // Missing forms are looked for only when both entries are plural; otherwise the
            // mismatch is the single problem reported about forms.
            if (entry.IsPlural() != own->IsPlural()) {
                _problems.push_back(file + ": " + key + ": " +
                                    (entry.IsPlural() ? "English gives plural forms; this is one text"
                                                      : "English gives one text; this gives plural forms"));
            } else if (own->IsPlural()) {
                for (engine::PluralCategory category : engine::kPluralCategories) {
                    // Asks just for the categories this language uses. A form given beyond those
                    // is not reported.
                    if (engine::UsesPluralCategory(language, category) && own->forms.count(category) == 0)
                        _problems.push_back(file + ": " + key + ": the plural form \"" +
                                            std::string(engine::PluralCategoryName(category)) +
                                            "\" is missing");
                }
            }
        }
        for (const auto& [key, entry] : table.Entries()) {
            if (english.Find(key) == nullptr)
                _problems.push_back(file + ": " + key + ": English has no such key");
        }
    }

    void CheckGlyphs(const std::string& language) {
        // The glyph of U+FFFD, the replacement character. A character whose lookup returns this
        // same glyph counts as missing from the font.
        const render::Glyph* replacement = _font->Find(0xFFFD);
        for (const auto& [key, entry] : _texts.Table(language)->Entries()) {
            for (const std::string& text : TextsOf(entry)) {
                // Parsing first means that the characters of the resulting runs are looked up, not
                // the raw string with its markup. The white base colour has no bearing on the
                // check.
                for (const render::TextRun& run : render::ParseRichText(text, glm::vec4(1.0f), false)) {
                    for (size_t at = 0; at < run.text.size();) {
                        // Moves `at` past the character it reads, which is why the loop header has
                        // no step.
                        const char32_t code = render::NextCodepoint(run.text, at);
                        if (code == '\n' || code == ' ') continue;
                        if (_font->Find(code) == replacement) {
                            _problems.push_back(FileOf(language) + ": " + key +
                                                ": the font has no glyph for U+" + Hex(code));
                            // Leaves the current run only, so a run yields at most one problem,
                            // while another run of the same text can add its own.
                            break;
                        }
                    }
                }
            }
        }
    }

    // Writes four digits from the highest down, padded with zeros: 0x20AC gives "20AC" and 0xE9
    // gives "00E9".
    static std::string Hex(char32_t code) {
        static const char* digits = "0123456789ABCDEF";
        std::string text;
        for (int shift = 12; shift >= 0; shift -= 4) text += digits[(code >> shift) & 0xF];
        return text;
    }

    // Accepts two shapes: a scene with an "objects" array, measured from the full reference
    // canvas, and a template with a single "object".
    void ReadLabels(const fs::path& path, const std::string& file, std::vector<KeyedLabel>& labels) {
        engine::Json json;
        try {
            json = engine::ReadJsonFile(path, _root);
        } catch (const engine::ContentError&) {
            return;  // the scene and asset checks report what does not read
        }
        if (const auto objects = json.find("objects"); objects != json.end() && objects->is_array()) {
            for (const auto& object : *objects)
                FindKeyedLabels(object, file, "", kCanvasWidth, 1920.0f, labels);
        } else if (const auto object = json.find("object"); object != json.end()) {
            // The box a template will be placed in is not known here, so it starts at 0. Its
            // labels are measured only where equal anchors on the way down fix a size.
            FindKeyedLabels(*object, file, "", 0.0f, 0.0f, labels);
        }
    }

    void CheckLabel(const KeyedLabel& label, const engine::StringTable& english) {
        if (english.Find(label.key) == nullptr) {
            _problems.push_back(label.file + ": " + label.path + ": names the text \"" + label.key +
                                "\", which the string tables do not have");
            return;
        }
        // Without a font or a known box the check ends with the key's existence.
        if (!_font || label.width <= 0.0f || label.height <= 0.0f) return;
        for (const std::string& language : _texts.Languages()) {
            const engine::TextEntry* entry = _texts.Table(language)->Find(label.key);
            // CheckLanguage has already reported a key that this language lacks.
            if (entry == nullptr) continue;
            for (const std::string& text : TextsOf(*entry)) {
                const auto runs = render::ParseRichText(text, glm::vec4(1.0f), false);
                const render::TextLayoutResult laid = render::LayoutText(
                    *_font, runs, label.fontSize, {label.width, label.height}, engine::TextAlignment::Center);
                // Compares the size the layout settled on with the smallest accepted share of the
                // label's own size, so the limit scales with the label. Each plural form is laid
                // out separately and can be reported by itself.
                if (laid.fontSize < label.fontSize * kSmallestShrink) {
                    _problems.push_back(FileOf(language) + ": " + label.key + ": \"" + text +
                                        "\" is too wide for " + label.file + ": " + label.path + " (" +
                                        std::to_string(int(label.width)) + " wide at size " +
                                        std::to_string(int(label.fontSize)) + ")");
                }
            }
        }
    }

    fs::path _root;
    engine::Localization _texts;
    // Empty until Run has loaded the font, and still empty if that failed.
    std::optional<render::Font> _font;
    std::vector<std::string> _problems;
};

}  // namespace

std::vector<std::string> CheckTexts(const fs::path& contentRoot, const std::vector<std::string>& sceneFiles) {
    return TextChecker(contentRoot).Run(sceneFiles);
}

}  // namespace app
