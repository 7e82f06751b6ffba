/*
 * Runs a script of setpref commands through a HeadlessDriver and reads its output line by line:
 * one reply per command, in order, then the stored preferences as printed by the closing "prefs".
 * The first four commands must store their value; the other five must be refused and leave no key
 * behind.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

TEST(HeadlessDriverSetPref, AKeyWithSpacesIsWrittenInDoubleQuotes) {
    // Without quotes, "Applied" stands where the type belongs. The other refused lines lack the
    // closing quote, the space after it, a key or a value.
    const struct {
        const char* command;
        bool ok;
    } cases[] = {
        {"setpref \"Debaf Applied\" int 1", true},
        {"setpref \"Pet Name\"  string  Маша Ёлкина", true},
        {"setpref \"Bonus\" float 1.5", true},
        {"setpref PlayerLvl int 3", true},
        {"setpref Debaf Applied int 1", false},
        {"setpref \"Debaf Applied int 1", false},
        {"setpref \"Debaf\"Applied int 1", false},
        {"setpref \"\" int 1", false},
        {"setpref \"Debaf Applied\" int", false},
    };
    TempDir dir;
    Options options;
    options.headless = true;
    options.dataDir = dir.File("data");
    std::string script;
    for (const auto& c : cases) script += std::string(c.command) + "\n";
    std::ostringstream out;
    HeadlessDriver driver(options, out);
    std::istringstream in(script + "prefs\n");
    // Refused commands turn the result into 1 but do not end the script, so "prefs" still gets its
    // answer.
    EXPECT_EQ(driver.Run(in), 1);

    std::istringstream replies(out.str());
    std::string reply;
    for (const auto& c : cases) {
        ASSERT_TRUE(std::getline(replies, reply));
        EXPECT_EQ(reply.rfind(c.ok ? "ok" : "error: setpref: ", 0), 0u) << c.command << ": " << reply;
    }
    std::string prefs;
    ASSERT_TRUE(std::getline(replies, prefs));
    EXPECT_NE(prefs.find("\"Debaf Applied\":1"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"Pet Name\":\"Маша Ёлкина\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"Bonus\":1.5"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"PlayerLvl\":3"), std::string::npos) << prefs;
    // Keys that a laxer parser would have stored: the first word alone, a name that begins with a
    // quote character, and an empty name.
    for (const char* stray : {"\"Debaf\"", "\"\\\"Debaf", "\"\":"}) EXPECT_EQ(prefs.find(stray), std::string::npos) << stray;
}

}  // namespace
}  // namespace krugl
