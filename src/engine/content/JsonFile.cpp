#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"

namespace engine {

std::string DisplayName(const std::filesystem::path& file, const std::filesystem::path& displayRoot) {
    if (displayRoot.empty()) return file.string();
    const auto relative = file.lexically_relative(displayRoot);
    if (relative.empty() || *relative.begin() == "..") return file.string();
    return relative.string();
}

Json ReadJsonFile(const std::filesystem::path& file, const std::filesystem::path& displayRoot) {
    const std::string name = DisplayName(file, displayRoot);
    std::ifstream input(file, std::ios::binary);
    if (!input) throw ContentError(name, "", "cannot be read (missing or not permitted)");
    std::stringstream text;
    text << input.rdbuf();
    const std::string content = text.str();
    if (std::string problem = JsonDepthProblem(content); !problem.empty()) {
        throw ContentError(name, "", "is not valid JSON: " + problem);
    }
    try {
        return Json::parse(content);
    } catch (const Json::exception& error) {
        // A syntax error, and also a number too large for a double (1e400), which the library
        // reports as out of range rather than as a parse error.
        throw ContentError(name, "", std::string("is not valid JSON: ") + error.what());
    }
}

}  // namespace engine
