/*
 * Reaches the services through the component's scene, which must be set first.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace krugl {

const Services& Component::services() const { return scene_->services(); }

}  // namespace krugl
