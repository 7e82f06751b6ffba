// Included before every file of the browser build. Debian's emscripten
// (3.1.6) brings a libc++ older than the C++20 the game is written in; the
// few pieces the game uses that it lacks are filled in here, as the newer
// library has them. Each stands aside once the library has its own.
#pragma once
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000
#include <charconv>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

// Strings are ordered as their characters' values (the defaulted <=> of a
// record with string members needs this).
inline strong_ordering operator<=>(const string& a, const string& b) noexcept {
    const int c = a.compare(b);
    return c < 0 ? strong_ordering::less : c > 0 ? strong_ordering::greater : strong_ordering::equal;
}

// libc++'s file clock counts in 128 bits.
inline string to_string(__int128 value) {
    const bool negative = value < 0;
    unsigned __int128 rest = negative ? 0 - static_cast<unsigned __int128>(value) : value;
    string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    return negative ? "-" + digits : digits;
}

// The shortest text that reads back as the same number.
template <class Float>
to_chars_result ShortestFloatChars(char* first, char* last, Float value) {
    char text[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, double(value));
        if (Float(std::strtod(text, nullptr)) == value) break;
    }
    const size_t length = std::strlen(text);
    if (length > size_t(last - first)) return {last, errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, float value) { return ShortestFloatChars(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, double value) { return ShortestFloatChars(first, last, value); }

}  // namespace std
#endif
