#include <cstddef>

#include "engine/SceneObject.h"

namespace krugl {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether the byte after `lead` keeps the character well-formed: no
// overlong forms, no surrogates, nothing past U+10FFFF.
bool FitsLead(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second < 0xA0;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second < 0x90;
    return true;
}

// Length of the well-formed UTF-8 character starting at `at`, or 0.
std::size_t CharacterLength(const std::string& s, std::size_t at) {
    unsigned char lead = s[at];
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5                ? 4
                                                                      : 0;
    if (length == 0 || at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(s[at + i])) return 0;
    if (length > 1 && !FitsLead(lead, s[at + 1])) return 0;
    return length;
}

char32_t CodePoint(const std::string& s, std::size_t at, std::size_t length) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(s[at]) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return code;
}

bool Typable(char32_t code) {
    return code >= 0x20 && code != 0x7F && code != 0x85 && code != 0x2028 && code != 0x2029;
}

}  // namespace

int InputField::CharacterCount(const std::string& utf8) {
    int count = 0;
    for (unsigned char byte : utf8)
        if (!IsContinuation(byte)) ++count;
    return count;
}

void InputField::Insert(const std::string& utf8) {
    int count = CharacterCount(text);
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = CharacterLength(utf8, at);
        if (length == 0) {
            ++at;
            continue;
        }
        if (Typable(CodePoint(utf8, at, length))) {
            if (characterLimit > 0 && count >= characterLimit) return;
            text.append(utf8, at, length);
            ++count;
        }
        at += length;
    }
}

void InputField::Backspace() {
    std::size_t end = text.size();
    while (end > 0 && IsContinuation(text[end - 1])) --end;
    if (end > 0) --end;
    text.erase(end);
}

}  // namespace krugl
