#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "hotel-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }
    // The path of an entry in the directory (not created).
    std::string File(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace testsupport
