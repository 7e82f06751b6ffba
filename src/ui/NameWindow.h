#pragma once

namespace krugl {

class Scene;

// The name-and-sex window: the name's entry field and the two portraits
// to choose from.
void BuildNameWindow(Scene& scene);

}  // namespace krugl
