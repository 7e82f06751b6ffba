#pragma once
#include "engine/Time.h"
#include "platform/Services.h"

namespace krugl {

class Scene;

// A piece of game logic living in a scene. Creation (Awake) runs for every
// component, then Start for every component, in the order the scene
// builder added them; then Update every frame and FixedUpdate every
// physics step.
class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void FixedUpdate(float /*dt*/) {}
    // Survivors only: a later scene was loaded and its components have
    // been created. Called instead of Awake and Start, before the Start of
    // that scene's other components. The old scene's objects, actions and
    // sequences are gone: find the new objects and add the actions again.
    virtual void OnSceneLoaded() {}

    // How many real seconds from the end of this frame the component's
    // Update and FixedUpdate would change nothing while no input comes,
    // however that time were cut into frames: 0 when the next frame may
    // change something, kQuietForever when only input can. The desktop loop
    // sleeps through a quiet time. A component with its own Update or
    // FixedUpdate must answer for them (Scene::Add checks).
    virtual double QuietFor() const { return kQuietForever; }

    Scene& scene() const { return *scene_; }
    const Services& services() const;

    // A survivor outlives scene loads; a later copy of the same type is
    // removed at its creation, before it awakes. Honoured for components
    // the scene builder adds.
    virtual bool SurvivesLoads() const { return false; }

private:
    friend class Scene;
    friend class SceneManager;
    Scene* scene_ = nullptr;
    // Whether the type has its own Update and FixedUpdate, which the scene
    // calls; set by Scene::Add.
    bool ownUpdate_ = true, ownFixedUpdate_ = true;
};

}  // namespace krugl
