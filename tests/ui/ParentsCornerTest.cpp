/*
 * Checks the gate that asks a parent to multiply two numbers, and the parents' screen that saves a
 * report. Both tests run on the real game scene, with a fake writer that records the paths it is
 * given and can be told to refuse. Both also act twice within one frame, where only the first
 * action may count.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "engine/Scene.h"
#include "platform/ReportWriter.h"
#include "ui/screens/ParentGate.h"
#include "ui/screens/ParentsScreen.h"

using namespace krugl;

namespace {

// Takes the report as asked, or refuses as a full disk would.
class FakeReportWriter final : public ReportWriter {
public:
    bool Write(const std::string& htmlPath, const std::vector<AnswerRecord>&, std::int64_t, std::string* error) override {
        // Recorded before the outcome is decided, so a refused write counts as an attempt too.
        paths.push_back(htmlPath);
        if (!works) *error = "disk full";
        return works;
    }
    bool works = true;
    std::vector<std::string> paths;
};

struct CornerKit {
    BattleKit kit;
    FakeReportWriter writer;
    Scene* scene = nullptr;

    explicit CornerKit(bool withWriter = true) {
        // The writer goes into the services before the scene manager is made from them and the
        // scene is loaded. Without it the screen has nowhere to write.
        if (withWriter) kit.services.reports = &writer;
        kit.scenes = std::make_unique<SceneManager>(kit.services, kit.time);
        kit.scenes->Register(kGameSceneName, [](Scene& s) { BuildGameScene(s, false); });
        scene = &kit.LoadGame();
    }
    void Frame() { kit.scenes->Frame(1.0f / 60); }
    std::string Text(const std::string& name) { return scene->FindObject(name)->text->text; }
    bool Shown(const std::string& name) { return scene->FindObject(name)->ActiveInHierarchy(); }
};

// The index, as Choose takes it, of the first choice that is not the product: for 3 x 4 with
// choices 12, 9 and 15 it is 1.
int AWrongChoice(const ParentGate& gate) {
    const auto& c = gate.choices();
    return int(std::find_if(c.begin(), c.end(), [&](int v) { return v != gate.first() * gate.second(); }) - c.begin());
}

TEST(ParentGate, TwoTapsInOneFrameActOnceAndTheBattleDrawsAsWithoutTheGate) {
    CornerKit corner;
    ParentGate& gate = corner.kit.Get<ParentGate>();
    // A copy taken before the gate opens; if the gate drew its questions from kit.random, the two
    // would differ at the end.
    Random gameDraws = corner.kit.random;
    gate.Open();
    corner.Frame();
    const std::string question = corner.Text(ParentGate::kQuestion);
    const int wrong = AWrongChoice(gate);
    gate.Choose(wrong);
    const std::string refused = corner.Text(ParentGate::kQuestion);
    EXPECT_NE(refused, question);
    // Looked up again, because the refusal has put a new question and the old index could now be
    // the right answer.
    gate.Choose(AWrongChoice(gate));
    EXPECT_EQ(corner.Text(ParentGate::kQuestion), refused) << "the second tap of the frame asks nothing";
    EXPECT_TRUE(corner.Shown(ParentGate::kWindow));
    corner.Frame();
    gate.Choose(AWrongChoice(gate));
    EXPECT_NE(corner.Text(ParentGate::kQuestion), refused) << "the next frame's tap acts";
    EXPECT_EQ(gameDraws.Next(), corner.kit.random.Next());
}

struct Saving {
    const char* name;
    bool withWriter;
    bool works;
    std::string status;  // its start
};

TEST(ParentsScreen, SavingTheReportTellsWhereItWentOrThatItCouldNot) {
    const Saving kCases[] = {
        {"written", true, true, "Отчёт сохранён: "},
        {"refused", true, false, "Не удалось сохранить отчёт"},
        {"no writer", false, true, "Здесь отчёт сохранить нельзя."},
    };
    for (const Saving& c : kCases) {
        SCOPED_TRACE(c.name);
        CornerKit corner(c.withWriter);
        corner.writer.works = c.works;
        ParentsScreen& screen = corner.kit.Get<ParentsScreen>();
        screen.Open();
        corner.Frame();
        screen.SaveReport();
        screen.SaveReport();
        const std::string status = corner.Text(ParentsScreen::kSaveStatus);
        // Only the start is compared, since the text for a written report goes on with the path.
        EXPECT_EQ(status.rfind(c.status, 0), 0u) << status;
        // The fake was never installed in this case, so its list of paths stays empty.
        if (!c.withWriter) continue;
        ASSERT_EQ(corner.writer.paths.size(), 1u) << "two taps in one frame write once";
        const std::string& path = corner.writer.paths[0];
        EXPECT_TRUE(path.ends_with("/krugl-report.html")) << path;
        if (c.works) {
            EXPECT_EQ(status, "Отчёт сохранён: " + path);
        }
    }
}

}  // namespace
