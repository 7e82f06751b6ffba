#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "Records.h"
#include "SaveKit.h"

namespace krugl {
namespace {

using SaveKillTest = SaveKit;

// Child number i saves records i·10000 + 1, + 2, ... and reports each
// finished save through a pipe, until it is killed at a random moment
// after its first. The next scene must then load the last finished record
// or the one being saved, complete.
TEST_F(SaveKillTest, AKilledSaveLeavesTheLastRecordOrTheNext) {
    constexpr int kKills = 200;
    constexpr std::int32_t kPerChild = 10000;
    LoadScene();
    std::mt19937 random(11);
    std::uniform_int_distribution<useconds_t> delay(0, 3000);
    int cutMidSave = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const std::int32_t first = kill * kPerChild;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            for (std::int32_t k = first; k < first + kPerChild; ++k) {
                SaveRecord(Record(k));
                if (write(pipeEnds[1], &k, sizeof k) != sizeof k) break;
            }
            _exit(1);
        }
        close(pipeEnds[1]);
        std::int32_t finished = 0;
        ASSERT_EQ(read(pipeEnds[0], &finished, sizeof finished), ssize_t(sizeof finished));
        usleep(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        for (std::int32_t k = 0; read(pipeEnds[0], &k, sizeof k) == ssize_t(sizeof k);) finished = k;
        close(pipeEnds[0]);
        cutMidSave += files->Exists("Game.dat.tmp") || !files->Exists("Game.dat");

        log.Clear();
        LoadScene();
        const Data loaded = gameManager->data;
        ASSERT_EQ(BitsOf(loaded), BitsOf(Record(loaded.sex))) << "kill " << kill;
        ASSERT_TRUE(loaded.sex == finished || loaded.sex == finished + 1)
            << "kill " << kill << ": loaded " << loaded.sex << ", last finished " << finished;
        for (const LogLine& line : log.Lines()) ASSERT_NE(line.level, LogLevel::Error) << line.text;
    }
    // The kills fell inside saves, not only between them.
    EXPECT_GT(cutMidSave, kKills / 10);
}

}  // namespace
}  // namespace krugl
