/*
 * Measures one UTF-8 character from its lead byte, then checks the bytes after it.
 */
#include "engine/Utf8.h"

namespace krugl {
namespace {

// Whether the byte after `lead` keeps the character well-formed.
bool FitsLead(unsigned char lead, unsigned char second) {
    // After E0 or F0 a lower second byte would be an overlong form; after ED a higher one is a
    // surrogate, and after F4 it passes U+10FFFF.
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second < 0xA0;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second < 0x90;
    return true;
}

}  // namespace

std::size_t Utf8CharacterLength(const std::string& s, std::size_t at) {
    if (at >= s.size()) return 0;
    const unsigned char lead = s[at];
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    // A character cut off by the end of the string counts as malformed, which also keeps the reads
    // below in bounds.
    if (length == 0 || at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsUtf8Continuation(s[at + i])) return 0;
    if (length > 1 && !FitsLead(lead, s[at + 1])) return 0;
    return length;
}

}  // namespace krugl
