#include "ui/scenery/ParallaxBackground.h"

#include "engine/Scene.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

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

void ParallaxBackground::Follow(Layer& layer, float cameraX) {
    layer.object->transform.position.x = layer.startpos + cameraX * layer.parallaxEffect;
    const float travelled = cameraX * (1 - layer.parallaxEffect);
    if (travelled > layer.startpos + layer.lenght) {
        layer.startpos += layer.lenght;
    } else if (travelled < layer.startpos - layer.lenght) {
        layer.startpos -= layer.lenght;
    }
}

}  // namespace krugl
