#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace krugl {

// Builds scenes by name, runs the current one frame by frame, and swaps in
// a newly loaded one. Survivors are kept across loads and told after each.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager(const Services& services, Time& time);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;

    // Replaces the current scene at once (or at the end of the frame when
    // asked from inside one). Unknown names log an error and do nothing.
    void Load(const std::string& name);
    // Builds the new scene on the next frame while the current one keeps
    // running; it replaces the current one on the frame after that.
    void LoadInBackground(const std::string& name);
    bool LoadPending() const { return pendingName_.size() > 0 || next_ != nullptr; }

    Scene* Current() const { return current_.get(); }
    Survivors& survivors() { return survivors_; }
    int LoadCount() const { return loads_; }

    // One frame of `realSeconds`: advances time (scaled by time.timeScale),
    // runs the current scene and finishes pending loads.
    void Frame(float realSeconds);

private:
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);

    Services services_;
    Time& time_;
    std::map<std::string, Builder> builders_;
    Survivors survivors_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> next_;
    std::string pendingName_;
    bool pendingBackground_ = false;
    bool inFrame_ = false;
    int loads_ = 0;
};

}  // namespace krugl
