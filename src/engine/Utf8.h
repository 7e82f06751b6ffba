#pragma once
#include <cstddef>
#include <string>

namespace krugl {

// Length of the well-formed UTF-8 character starting at `at` (no overlong
// forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t Utf8CharacterLength(const std::string& s, std::size_t at);

inline bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace krugl
