#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Version.h"

namespace engine {

// What the game may ask of the device it runs on.
class Device {
public:
    static constexpr std::string_view kPlatformName = "Linux";
    static constexpr std::string_view kDefaultModelName = "Linux PC";
    static constexpr std::string_view kIdentifierFileName = "device_id";
    static constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

    // Reads the model name and the identifier kept in dataDirectory, making and keeping a new
    // identifier when there is none (or only an unreadable one). Creates the directory if needed.
    explicit Device(const std::filesystem::path& dataDirectory,
                    const std::filesystem::path& productNameFile = kProductNameFile);

    const std::string& ModelName() const { return _modelName; }
    // A random UUID (version 4, lower-case text), the same on every start with the same data directory.
    const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
    std::string_view AppVersion() const { return kAppVersion; }
    // On in a build made with the development option, or when the executable is asked for one.
    bool IsDevelopmentBuild() const { return _developmentBuild; }
    void SetDevelopmentBuild(bool developmentBuild) { _developmentBuild = developmentBuild; }
    std::string_view PlatformName() const { return kPlatformName; }

    // The first line of the firmware's product name, or "Linux PC" when it is missing, empty or a
    // placeholder that names no product.
    static std::string ReadModelName(const std::filesystem::path& productNameFile);
    static std::string GenerateIdentifier();
    // Whether text has the form of a UUID (8-4-4-4-12 hexadecimal digits).
    static bool IsIdentifier(std::string_view text);

private:
    std::string _modelName;
    std::string _uniqueIdentifier;
    bool _developmentBuild = kIsDevelopmentBuild;
};

}  // namespace engine
