#include "engine/SceneManager.h"

#include "platform/Log.h"

namespace krugl {

SceneManager::SceneManager(const Services& services, Time& time) : services_(services), time_(time) {}

SceneManager::~SceneManager() {
    next_.reset();
    current_.reset();
    survivors_.Clear();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const { return builders_.count(name) > 0; }

bool SceneManager::Load(const std::string& name) { return Request(name, false); }

bool SceneManager::LoadInBackground(const std::string& name) { return Request(name, true); }

bool SceneManager::Request(const std::string& name, bool background) {
    if (!Has(name)) {
        if (services_.log != nullptr) services_.log->Error("Unknown scene: " + name);
        return false;
    }
    if (LoadPending()) return false;
    // A load from a button or a field waits too: its scene is still handling it.
    const bool deferred = busy_ || (current_ && current_->RunningInputHandler());
    if (deferred || background) {
        pendingName_ = name;
        pendingBackground_ = background;
        requestFrame_ = time_.frameCount;
        return true;
    }
    LoadNow(name);
    return true;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, services_, time_, &survivors_);
    scene->SetLoadRequest([this](const std::string& next, bool background) { return Request(next, background); });
    scene->SetLoadPendingQuery([this] { return LoadPending(); });
    builders_.at(name)(*scene);
    return scene;
}

void SceneManager::LoadNow(const std::string& name) {
    bool wasBusy = busy_;
    busy_ = true;
    Enter(Build(name));
    busy_ = wasBusy;
}

// The old scene goes before the new one's creation, so that what the new
// components read at their creation (the save file, the store) is what the
// old scene left, to its last input and its last save.
void SceneManager::Enter(std::unique_ptr<Scene> scene) {
    current_.reset();
    // Bound before creation: with the old scene gone, a survivor reached
    // from a new component's Awake must already see the new scene.
    for (Component* survivor : survivors_.All()) survivor->scene_ = scene.get();
    scene->RunCreation();
    Activate(std::move(scene));
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    current_ = std::move(scene);
    for (Component* survivor : survivors_.All()) survivor->scene_ = current_.get();
    current_->RunSceneLoaded();
    current_->RunStart();
    ++loads_;
}

void SceneManager::Frame(float realSeconds) {
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realTime += realSeconds;
    ++time_.frameCount;
    busy_ = true;
    if (next_ && time_.frameCount > nextFrame_) Enter(std::move(next_));
    if (current_) current_->Frame();
    FinishPending();
    busy_ = false;
}

double SceneManager::QuietFor(std::string* blocker) const {
    if (LoadPending()) {
        if (blocker) *blocker = "scene load";
        return 0;
    }
    return current_ ? current_->QuietFor(blocker) : kQuietForever;
}

void SceneManager::FinishPending() {
    if (pendingName_.empty()) return;
    if (!pendingBackground_) {
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        LoadNow(name);
        return;
    }
    if (time_.frameCount <= requestFrame_) return;
    std::string name = std::move(pendingName_);
    pendingName_.clear();
    next_ = Build(name);
    nextFrame_ = time_.frameCount;
}

}  // namespace krugl
