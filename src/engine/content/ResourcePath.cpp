/*
 * Checks the text of a resource path first, then compares the joined path with the resources
 * folder once links are resolved. The path returned is the plain joined one, and the file need not
 * exist.
 */
#include "engine/content/ResourcePath.h"

#include <stdexcept>
#include <string>

namespace engine {

std::filesystem::path ResolveResourcePath(const std::filesystem::path& contentRoot,
                                          std::string_view resourcePath) {
    const std::string text(resourcePath);
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("resource path \"" + text + "\" " + why);
    };
    if (text.empty()) refuse("is empty");
    // Reading the first character relies on the empty case having thrown just above.
    if (text.front() == '/') refuse("must be relative");
    if (text.find('\\') != std::string::npos || text.find('\0') != std::string::npos) {
        refuse("contains a forbidden character");
    }
    // A trailing slash, as in "configs/rooms/", yields an empty last part and is refused here;
    // otherwise the result would be "configs/rooms/.json".
    for (const auto& part : std::filesystem::path(text)) {
        if (part == ".." || part == "." || part.empty()) refuse("must not contain \".\" or \"..\" parts");
    }
    const std::filesystem::path resources = contentRoot / "resources";
    const std::filesystem::path file = resources / (text + ".json");
    // Links inside the tree could still point outside it.
    std::error_code error;
    const auto realResources = std::filesystem::weakly_canonical(resources, error);
    const auto realFile = std::filesystem::weakly_canonical(file, error);
    if (!error) {
        auto [resourcesEnd, unused] =
            std::mismatch(realResources.begin(), realResources.end(), realFile.begin(), realFile.end());
        (void)unused;
        // Compared part by part, so a sibling such as "resources2" does not pass for "resources".
        if (resourcesEnd != realResources.end()) refuse("leads outside the resources folder");
    }
    return file;
}

}  // namespace engine
