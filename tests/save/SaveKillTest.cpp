#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "Records.h"
#include "SaveKit.h"

namespace krugl {
namespace {

using SaveKillTest = SaveKit;

// Child number i saves records i·10000, + 1, ... and reports each save
// through a pipe as it starts it, until it is killed at a random moment,
// often in its first save, which starts from the files the last kill left.
// The next scene must then load the last record saved or the one being
// saved, complete.
TEST_F(SaveKillTest, AKilledSaveLeavesTheLastRecordOrTheNext) {
    constexpr int kKills = 200;
    constexpr std::int32_t kPerChild = 10000;
    LoadScene();
    SaveRecord(PlayedRecord(0));
    std::int32_t saved = 0;
    std::mt19937 random(11);
    std::uniform_int_distribution<useconds_t> delay(0, 3000);
    int cutMidSave = 0;
    int cutFirstSave = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const std::int32_t first = kill * kPerChild;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            for (std::int32_t k = first; k < first + kPerChild; ++k) {
                if (write(pipeEnds[1], &k, sizeof k) != sizeof k) break;
                SaveRecord(PlayedRecord(k));
            }
            _exit(1);
        }
        close(pipeEnds[1]);
        usleep(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        std::optional<std::int32_t> saving;
        for (std::int32_t k = 0; read(pipeEnds[0], &k, sizeof k) == ssize_t(sizeof k); saving = k)
            if (saving) saved = *saving;
        close(pipeEnds[0]);
        const bool midSave = saving && (files->Exists("Game.dat.tmp") || !files->Exists("Game.dat"));
        cutMidSave += midSave;
        cutFirstSave += midSave && saving == first;

        log.Clear();
        LoadScene();
        const Data loaded = gameManager->data;
        ASSERT_EQ(BitsOf(loaded), BitsOf(PlayedRecord(loaded.croogls))) << "kill " << kill;
        ASSERT_TRUE(loaded.croogls == saved || loaded.croogls == saving)
            << "kill " << kill << ": loaded " << loaded.croogls << ", last saved " << saved;
        for (const LogLine& line : log.Lines()) ASSERT_NE(line.level, LogLevel::Error) << line.text;
        saved = loaded.croogls;
    }
    // The kills fell inside saves, not only between them, and inside saves
    // that began where a killed one left off.
    EXPECT_GT(cutMidSave, kKills / 10);
    EXPECT_GT(cutFirstSave, kKills / 20);
}

}  // namespace
}  // namespace krugl
