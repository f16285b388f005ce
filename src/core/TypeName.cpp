/*
 * Converts mangled type names through the C++ ABI, whose malloc-allocated result needs std::free;
 * on failure the input is returned unchanged.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

std::string Demangle(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) return mangledName;
    return demangled.get();
}

}  // namespace core
