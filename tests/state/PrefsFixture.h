#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/SqlitePrefs.h"
#include "support/TempDir.h"

namespace krugl {

// A real store in a fresh folder; Reopen() is the next run of the game.
class PrefsTest : public ::testing::Test {
protected:
    void Reopen() {
        prefs.reset();
        prefs = std::make_unique<SqlitePrefs>(path, log);
    }

    TempDir dir;
    Log log;
    std::string path = dir.File("prefs.sqlite");
    std::unique_ptr<SqlitePrefs> prefs = std::make_unique<SqlitePrefs>(path, log);
};

}  // namespace krugl
