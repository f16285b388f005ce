/*
 * Forwards log lines to the engine's sink singleton; only Info consults the enabled flag.
 */
#include "core/Log.h"

#include <string>

#include "core/TypeName.h"
#include "engine/Log.h"

namespace core {

void Log::Info(std::string_view message) {
    if (_isLogsEnabled) engine::LogSink::Instance().Info(message);
}

void Log::Warning(std::string_view message) {
    engine::LogSink::Instance().Warning(message);
}

void Log::Error(std::string_view text) {
    engine::LogSink::Instance().Error(text);
}

void Log::Exception(const std::exception& exception) {
    // typeid on this polymorphic reference yields the thrown object's derived class, not
    // std::exception.
    engine::LogSink::Instance().Exception(TypeName(typeid(exception)) + ": " + exception.what());
}

}  // namespace core
