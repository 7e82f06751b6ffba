/*
 * Checks two pieces of the command line program: the parser of its options and the writer of JSON
 * strings. The option tests pass argument lists through one helper and look at the parsed fields,
 * or at the refusal and its message. The JSON test compares each text with the exact quoted form
 * expected.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Json.h"
#include "app/Options.h"

namespace krugl {
namespace {

// Builds the argv a program gets, with its name first. The pointers lead into the strings of
// `args`, so the name must be inserted before they are taken: an insertion afterwards could move
// the strings.
std::optional<Options> Parse(std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "krugl");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(int(argv.size()), argv.data(), error);
}

TEST(Options, SeedsTakeTheWhole64BitRangeInPlainDigitsOnly) {
    std::string error;
    // The largest 64-bit value, 2^64 - 1, is accepted; the first bad seed below is one more, and
    // must be refused rather than wrap to 0.
    const std::optional<Options> big = Parse({"--headless", "--seed", "18446744073709551615"}, &error);
    ASSERT_TRUE(big) << error;
    EXPECT_EQ(*big->seed, 18446744073709551615ULL);
    for (const char* bad : {"18446744073709551616", "-1", "+5", " 5", "5x", ""}) {
        EXPECT_FALSE(Parse({"--seed", bad}, &error)) << "'" << bad << "'";
        EXPECT_EQ(error, "bad argument: --seed") << bad;
    }
    EXPECT_FALSE(Parse({"--data-dir", ""}, &error)) << "an empty folder name would mean the player's own";
    EXPECT_FALSE(Parse({"--quit-after-frames", "99999999999999999999"}, &error));
}

// A replay brings its seed, test mode and inputs; nothing may stand
// beside it that would make it play otherwise.
TEST(Options, AReplayRunsHeadlessAloneAndARecordingNeedsAFile) {
    std::string error;
    // A data folder may stand beside a replay, unlike the options refused below.
    const std::optional<Options> replay = Parse({"--headless", "--replay", "a.krec", "--data-dir", "d"}, &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replay, "a.krec");
    const std::optional<Options> record = Parse({"--record", "b.krec", "--seed", "3"}, &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->record, "b.krec");
    // Three kinds of refusal: a replay without --headless, a replay beside an option that would
    // compete with it, and a file name that is empty or left out.
    const std::vector<std::vector<std::string>> refused = {
        {"--replay", "a.krec"},
        {"--headless", "--replay", "a.krec", "--seed", "3"},
        {"--headless", "--replay", "a.krec", "--test-mode"},
        {"--headless", "--replay", "a.krec", "--script", "s.txt"},
        {"--headless", "--replay", "a.krec", "--record", "b.krec"},
        {"--headless", "--replay", "a.krec", "--quit-after-frames", "5"},
        {"--headless", "--replay", ""},
        {"--record", ""},
        {"--record"},
    };
    for (const auto& args : refused) EXPECT_FALSE(Parse(args, &error)) << args.back();
}

TEST(Json, StringsAreEscapedAndAlwaysWellFormedUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"Привет", "\"Привет\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"1\n2\t\r", "\"1\\n2\\t\\r\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"\xff\xfe", "\"\\ufffd\\ufffd\""},
        {"ок\xd0", "\"ок\\ufffd\""},              // a character cut short
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
        {"😀", "\"😀\""},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << json;
}

}  // namespace
}  // namespace krugl
