/*
 * Shifts scenery layers with the camera on every physics step and moves their start on tile by
 * tile. Awake collects the layers that exist in the scene, and Start records where each begins and
 * how wide its tile is, so positions must be final by then. Place does the arithmetic without
 * changing anything; Follow stores its result, while QuietFor runs the same arithmetic to see
 * whether another step would change a layer.
 */
#include "ui/scenery/ParallaxBackground.h"

#include "engine/Scene.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

// Takes the first child with a sprite as the measure for all tiles. With none the width is 0, and
// the start then never moves, since each shift adds or takes away 0.
float TileWidth(const SceneObject& layer) {
    for (const SceneObject* tile : layer.Children())
        if (tile->sprite) return tile->sprite->size.x;
    return 0;
}

// The camera in the frame the layer's x is measured in: a background
// placed aside by the world choice moves its layers with it.
float CameraXFor(const Scene& scene, const SceneObject& layer) {
    const float x = scene.camera().position.x;
    return layer.Parent() != nullptr ? x - layer.Parent()->WorldPosition().x : x;
}

}  // namespace

void ParallaxBackground::Awake() {
    for (const ParallaxLayerSetting& setting : ParallaxLayers())
        if (SceneObject* o = scene().FindObject(setting.object)) layers.push_back({o, setting.parallaxEffect});
}

// After the world choice has placed the backgrounds.
void ParallaxBackground::Start() {
    for (Layer& layer : layers) {
        layer.startpos = layer.object->transform.position.x;
        layer.lenght = TileWidth(*layer.object);
        Follow(layer, CameraXFor(scene(), *layer.object));
    }
}

void ParallaxBackground::FixedUpdate(float) {
    for (Layer& layer : layers) Follow(layer, CameraXFor(scene(), *layer.object));
}

double ParallaxBackground::QuietFor() const {
    for (const Layer& layer : layers) {
        const Placement placed = Place(layer, CameraXFor(scene(), *layer.object));
        // The start is compared as well as x, because a step can change the start alone and leave
        // the visible jump to the following one.
        if (placed.x != layer.object->transform.position.x || placed.startpos != layer.startpos)
            return scene().time().RealSeconds(0);
    }
    return kQuietForever;
}

// With effect 0.5, width 10, start 0 and the camera at 22, x is 11 and travelled is 11, which is
// past 10, so the start becomes 10. x was worked out from the old start; the next call gives 21.
// One call shifts by one tile at most.
ParallaxBackground::Placement ParallaxBackground::Place(const Layer& layer, float cameraX) {
    Placement placed{layer.startpos + cameraX * layer.parallaxEffect, layer.startpos};
    const float travelled = cameraX * (1 - layer.parallaxEffect);
    if (travelled > layer.startpos + layer.lenght) {
        placed.startpos += layer.lenght;
    } else if (travelled < layer.startpos - layer.lenght) {
        placed.startpos -= layer.lenght;
    }
    return placed;
}

void ParallaxBackground::Follow(Layer& layer, float cameraX) {
    const Placement placed = Place(layer, cameraX);
    layer.object->transform.position.x = placed.x;
    layer.startpos = placed.startpos;
}

}  // namespace krugl
