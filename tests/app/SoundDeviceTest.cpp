#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace krugl {
namespace {

// What `run` writes to the process's stderr.
std::string Stderr(const std::function<void()>& run) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += char(c);
    std::fclose(capture);
    return text;
}

// ALSA asked for a device it does not know, as on a machine without a
// sound card: only the game's own line reaches the terminal.
TEST(SoundDevice, AMissingDevicePrintsOnlyTheGamesOwnLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "krugl_no_such_device", 1);
    Log log;
    log.SetEcho(true);
    const std::string printed = Stderr([&] {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.Open());
    });
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(printed, "[debug] " + log.Lines()[0].text + "\n");
    EXPECT_EQ(log.Lines()[0].text.rfind("Звук недоступен: ", 0), 0u) << log.Lines()[0].text;
}

}  // namespace
}  // namespace krugl
