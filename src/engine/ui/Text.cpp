/*
 * Holds a label's text, either given outright or looked up by key. The setters only store; GetText
 * does the lookup, and repeats it when the language's revision differs from the cached one.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace engine {

const std::string& Text::GetText() const {
    if (!_key.empty() && IsAttached() && _revision != GetEngine().GetLocalization().Revision()) Resolve();
    return _text;
}

void Text::SetText(std::string text) {
    _key.clear();
    _local = {};
    _count.reset();
    _text = std::move(text);
}

void Text::SetKey(std::string key, std::vector<std::string> arguments) {
    SetLocal({std::move(key), std::move(arguments)});
}

void Text::SetLocal(LocalText text) {
    if (text.Empty()) return SetText({});
    _key = text.key;
    _local = std::move(text);
    _count.reset();
    // Drops the cached revision, so a table revision other than 0 makes the next GetText resolve
    // the new key.
    _revision = 0;
}

void Text::SetPluralKey(std::string key, int64_t count, std::vector<std::string> arguments) {
    SetKey(std::move(key), std::move(arguments));
    // Must follow SetKey, which resets the count through SetLocal.
    _count = count;
}

void Text::Resolve() const {
    const Localization& texts = GetEngine().GetLocalization();
    _text = _count ? texts.Plural(_key, *_count, _local.arguments) : _local.In(texts);
    _revision = texts.Revision();
}

}  // namespace engine
