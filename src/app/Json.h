#pragma once
#include <string>

namespace krugl {

// A small writer of one-line JSON for the headless driver's answers.
class JsonObject {
public:
    JsonObject& Add(const std::string& key, const std::string& value);
    JsonObject& Add(const std::string& key, const char* value) { return Add(key, std::string(value)); }
    JsonObject& Add(const std::string& key, long long value);
    JsonObject& Add(const std::string& key, int value) { return Add(key, static_cast<long long>(value)); }
    JsonObject& Add(const std::string& key, double value);
    JsonObject& Add(const std::string& key, bool value);
    JsonObject& AddNull(const std::string& key);
    JsonObject& AddRaw(const std::string& key, const std::string& json);  // already JSON
    std::string Str() const { return "{" + body_ + "}"; }

private:
    JsonObject& Put(const std::string& key, const std::string& json);
    std::string body_;
};

std::string JsonString(const std::string& text);
std::string JsonNumber(double value);
// The shortest text that reads back as the same float.
std::string JsonFloat(float value);

}  // namespace krugl
