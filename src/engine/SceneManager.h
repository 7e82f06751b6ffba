#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace krugl {

// Builds scenes by name, runs the current one frame by frame, and swaps in
// a newly loaded one. Survivors are kept across loads and told after each.
//
// A load: the builder fills the new scene; the old scene is destroyed; the
// survivors are bound to the new scene; its creation runs, then the
// survivors' OnSceneLoaded, then its start.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager(const Services& services, Time& time);
    // The scenes go first, then the survivors.
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;

    // Replaces the current scene at once, or at the end of the frame when
    // asked from inside one (or from inside a load). Asked between frames
    // by a button's action or a field's onEndEdit that the scene runs, it
    // happens at the end of the next frame. False, doing nothing, for an
    // unknown name (logged) or while another load is pending.
    bool Load(const std::string& name);
    // The new scene is built on the next frame, after the current scene's
    // frame (which still runs in full); at the start of the frame after
    // that it replaces the current one: the old scene goes, the new one is
    // created and started and runs that frame. Until then the survivors
    // stay bound to the running scene. Refused like Load.
    bool LoadInBackground(const std::string& name);
    bool LoadPending() const { return pendingName_.size() > 0 || next_ != nullptr; }

    Scene* Current() const { return current_.get(); }
    Survivors& survivors() { return survivors_; }
    int LoadCount() const { return loads_; }

    // One frame of `realSeconds`: advances time (scaled by time.timeScale),
    // runs the current scene and finishes pending loads.
    void Frame(float realSeconds);
    // Real seconds in which no frame would change anything while no input
    // comes: none while a load is pending, else the current scene's.
    double QuietFor(std::string* blocker = nullptr) const;

private:
    bool Request(const std::string& name, bool background);
    std::unique_ptr<Scene> Build(const std::string& name);
    void LoadNow(const std::string& name);
    void Enter(std::unique_ptr<Scene> scene);
    void Activate(std::unique_ptr<Scene> scene);
    void FinishPending();

    Services services_;
    Time& time_;
    std::map<std::string, Builder> builders_;
    Survivors survivors_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> next_;  // created in the background, not yet current
    std::string pendingName_;
    bool pendingBackground_ = false;
    long long requestFrame_ = 0;  // frame count when the pending load was asked for
    long long nextFrame_ = 0;     // frame count when next_ was created
    bool busy_ = false;           // inside a frame or a load
    int loads_ = 0;
};

}  // namespace krugl
