/*
 * Builds JSON as plain text by appending to strings. Put is the one place where a member enters
 * body_: it adds the comma, the escaped key and a value that must already be JSON, and the Add
 * overloads differ only in how they make that value. Members keep the order of the calls, and a
 * key given twice is written twice.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Utf8.h"

namespace krugl {

// Bytes that are not well-formed UTF-8 become U+FFFD, so that every
// reader takes the line.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        const unsigned char c = text[at];
        if (length == 0) {
            out += "\\ufffd";
        } else if (length > 1) {
            out.append(text, at, length);
        } else if (c == '"' || c == '\\') {
            out += {'\\', char(c)};
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
        // A malformed byte moves on by one, so each gets its own replacement and a length of 0
        // can't stall the loop.
        at += length == 0 ? 1 : length;
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // Nine significant digits hide the noise of double sums: 0.1 + 0.2 is written as 0.3.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    return buf;
}

std::string JsonFloat(float value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // Nine digits are enough for any finite float, so buf is right even if no earlier try matched.
    // 16777216 fails at 6 and 7 digits (1.677722e+07) and stops at 8.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

JsonObject& JsonObject::Put(const std::string& key, const std::string& json) {
    if (!body_.empty()) body_ += ",";
    body_ += JsonString(key) + ":" + json;
    return *this;
}

JsonObject& JsonObject::Add(const std::string& key, const std::string& value) { return Put(key, JsonString(value)); }
JsonObject& JsonObject::Add(const std::string& key, long long value) { return Put(key, std::to_string(value)); }
JsonObject& JsonObject::Add(const std::string& key, double value) { return Put(key, JsonNumber(value)); }
JsonObject& JsonObject::Add(const std::string& key, bool value) { return Put(key, value ? "true" : "false"); }
JsonObject& JsonObject::AddNull(const std::string& key) { return Put(key, "null"); }
JsonObject& JsonObject::AddRaw(const std::string& key, const std::string& json) { return Put(key, json); }

}  // namespace krugl
