#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Puts arguments into a text's places: "{0}" is the first argument, "{1}" the second. A place
// without an argument stays as written, so a missing one shows instead of vanishing; "{{" and
// "}}" stand for braces.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments);

// The argument numbers a text uses.
std::set<int> TextArguments(std::string_view pattern);

}  // namespace engine
