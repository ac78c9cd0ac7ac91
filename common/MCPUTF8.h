#pragma once
#include <string_view>

namespace mivato {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
namespace MCPUTF8 {
bool isValid(std::string_view bytes);
} // namespace MCPUTF8

} // namespace mivato
