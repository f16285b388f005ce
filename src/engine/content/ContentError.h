#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A problem in a content file: which file, where inside it (a JSON pointer such as
// "/objects/2/components/0/_config") and what is wrong. The message reads
// "<file>: <path>: <problem>".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string problem)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + problem),
          _file(std::move(file)),
          _path(std::move(path)),
          _problem(std::move(problem)) {}

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _path;
    std::string _problem;
};

// A template that, while it is built, makes a copy of itself (a pool of its own template, directly
// or through others). Unlike other content errors met while a pool copies its template, it is never
// only logged: every copy would start the same chain again.
class TemplateCycleError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace engine
