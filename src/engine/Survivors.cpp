/*
 * Holds components under their type and owns them; lookups scan in adoption order and hand out
 * plain pointers.
 */
#include "engine/Scene.h"

namespace krugl {

Component* Survivors::Get(std::type_index type) const {
    for (const auto& [heldType, component] : held_)
        if (heldType == type) return component.get();
    return nullptr;
}

// A type adopted twice keeps both entries, but Get finds the first.
void Survivors::Adopt(std::type_index type, std::unique_ptr<Component> component) {
    held_.emplace_back(type, std::move(component));
}

std::vector<Component*> Survivors::All() const {
    std::vector<Component*> all;
    all.reserve(held_.size());
    for (const auto& entry : held_) all.push_back(entry.second.get());
    return all;
}

}  // namespace krugl
