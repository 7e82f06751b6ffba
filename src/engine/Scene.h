#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Actions.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Lighting.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/Sequences.h"
#include "engine/Time.h"
#include "engine/Weather.h"
#include "platform/Services.h"

namespace krugl {

class Survivors;

// A loaded scene: its components in their fixed order, its objects, and
// the engine parts that act on them (actions, sequences, contacts, camera,
// lights, weather).
class Scene {
public:
    Scene(std::string name, const Services& services, Time& time, Survivors* survivors = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const Services& services() const { return services_; }
    Time& time() { return time_; }

    // Components, in the order added: this is the creation and start order.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::move(component));
        return ref;
    }
    // The one live instance of T in this scene or among the survivors.
    template <class T>
    T* Find() const {
        for (Component* c : order_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    const std::vector<Component*>& Components() const { return order_; }

    // Lifecycle, run by the scene manager.
    void RunCreation();
    void RunStart();
    bool Started() const { return started_; }
    // One frame of `time.deltaTime`: fixed steps and contacts, Update,
    // sequences, animators, camera; destroyed objects go at its end.
    void Frame();

    // Objects.
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    SceneObject* FindObject(const std::string& name) const;
    void Destroy(SceneObject* object);  // with its children, at the end of the frame
    const std::vector<SceneObject*>& Objects() const { return objectList_; }

    // Templates: named builders of object trees.
    using Template = std::function<SceneObject&(Scene&, SceneObject* parent)>;
    void AddTemplate(const std::string& name, Template build);
    SceneObject* Instantiate(const std::string& templateName, Vec2 position, SceneObject* parent = nullptr);

    // Input.
    static bool Pressable(const SceneObject& object);
    bool Press(SceneObject& object);                  // presses a pressable button
    bool PressAction(const std::string& boundAction);  // the first pressable button bound to it
    bool PressKey(const std::string& key);             // the pressable button with this key
    SceneObject* ButtonAt(Vec2 screenPoint) const;     // top-most pressable screen button
    bool PointerDown(Vec2 screenPoint);                // presses or focuses what is there
    SceneObject* FocusedInput() const;

    Actions& actions() { return actions_; }
    Sequences& sequences() { return sequences_; }
    Physics& physics() { return physics_; }
    Camera& camera() { return camera_; }
    Lighting& lighting() { return lighting_; }
    Weather& weather() { return weather_; }
    const Camera& camera() const { return camera_; }
    const Lighting& lighting() const { return lighting_; }
    const Weather& weather() const { return weather_; }

    // The screen rectangle (top-left, size) an object covers, for hit tests.
    struct Rect {
        Vec2 min, size;
        bool Contains(Vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
        }
    };
    Rect ScreenRect(const SceneObject& object) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;

private:
    void AddComponent(std::unique_ptr<Component> component);
    void FixedSteps();
    void RemoveDestroyed();
    void MarkDestroyed(SceneObject* object);

    std::string name_;
    Services services_;
    Time& time_;
    Survivors* survivors_;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> order_;
    bool created_ = false, started_ = false;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> objectList_;
    std::map<std::string, Template> templates_;
    bool anyDestroyed_ = false;
    float fixedCarry_ = 0;

    Actions actions_;
    Sequences sequences_;
    Physics physics_;
    Camera camera_;
    Lighting lighting_;
    Weather weather_;
};

// Components that live across scene loads, held outside any scene.
class Survivors {
public:
    Component* Get(std::type_index type) const;
    void Adopt(std::type_index type, std::unique_ptr<Component> component);
    std::vector<Component*> All() const;
    void Clear() { held_.clear(); }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Component>>> held_;
};

}  // namespace krugl
