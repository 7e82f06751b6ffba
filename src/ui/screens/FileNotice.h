#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameSettings;
class Scene;
class SceneObject;

// The notice that tells the player what went wrong with the save or the
// store (a damaged file restored, a save that failed), one text at a time,
// over everything else; it holds the battle while it is open.
class FileNotice final : public Component {
public:
    static constexpr const char* kPanel = "FileNotice";
    static constexpr const char* kText = "FileNoticeText";
    static constexpr const char* kClose = "FileNoticeClose";
    static constexpr const char* kCloseAction = "FileNotice.Close";

    static void Build(Scene& scene);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void Close();
    bool Open() const;

private:
    SceneObject* panel_ = nullptr;
    SceneObject* text_ = nullptr;
    GameSettings* gameSettings_ = nullptr;
};

}  // namespace krugl
