#pragma once
#include <vector>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// The scenery layers that follow the camera by their share, each
// repeating endlessly: a layer holds three copies of its tile and jumps by
// a tile once the camera has gone a tile past it.
class ParallaxBackground final : public Component {
public:
    struct Layer {
        SceneObject* object = nullptr;
        float parallaxEffect = 0;
        float lenght = 0;  // the tile's width
        float startpos = 0;
    };

    void Awake() override;
    void Start() override;
    void FixedUpdate(float dt) override;
    double QuietFor() const override;

    // One layer placed for the camera at `cameraX` (in the layer's parent's
    // frame), its start moved on by a tile when the camera has left it.
    struct Placement {
        float x, startpos;
    };
    static Placement Place(const Layer& layer, float cameraX);
    static void Follow(Layer& layer, float cameraX);

    std::vector<Layer> layers;
};

}  // namespace krugl
