#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace core {

// Readable, fully qualified C++ names for log lines and error messages ("game::GamePlayState").
std::string Demangle(const char* mangledName);
inline std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}
inline std::string TypeName(std::type_index type) {
    return Demangle(type.name());
}
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace core
