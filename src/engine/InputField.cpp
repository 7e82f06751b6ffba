/*
 * Edits the text of an input field by whole UTF-8 characters, never leaving half of one behind.
 * Insert and AllTypable walk the bytes in the same way, taking a character's length, decoding it
 * and asking Typable; Insert drops what AllTypable would refuse.
 */
#include <cstddef>

#include "engine/SceneObject.h"
#include "engine/Utf8.h"

namespace krugl {

namespace {

// `length` must be 1 to 4, with that many bytes present. For C3 A9 the lead gives 3, and 3 shifted
// by 6 bits with 0x29 added gives 0xE9.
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
        if (!IsUtf8Continuation(byte)) ++count;
    return count;
}

bool InputField::AllTypable(const std::string& utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = Utf8CharacterLength(utf8, at);
        if (length == 0 || !Typable(CodePoint(utf8, at, length))) return false;
        at += length;
    }
    return true;
}

void InputField::Insert(const std::string& utf8) {
    int count = CharacterCount(text);
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = Utf8CharacterLength(utf8, at);
        if (length == 0) {
            ++at;
            // Only one byte is skipped, so good characters after a broken one are still taken.
            continue;
        }
        if (Typable(CodePoint(utf8, at, length))) {
            // A limit of 0 or less means no limit.
            if (characterLimit > 0 && count >= characterLimit) return;
            text.append(utf8, at, length);
            ++count;
        }
        at += length;
    }
}

void InputField::Backspace() {
    // Steps back over the continuation bytes, then over the lead byte; empty text stays empty.
    std::size_t end = text.size();
    while (end > 0 && IsUtf8Continuation(text[end - 1])) --end;
    if (end > 0) --end;
    text.erase(end);
}

}  // namespace krugl
