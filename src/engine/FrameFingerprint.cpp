/*
 * Boils a scene, or one object, down to a 64-bit number that can be compared with an earlier one.
 * FrameFingerprint collects the active objects, asks CoverView what is hidden, and feeds one
 * running Hash with the world and then with each object still in sight. The helpers add to that
 * same Hash, so the order of the calls is part of the result. A new field that changes the picture
 * has to be added here too, or a change in it goes unnoticed.
 */
#include "engine/FrameFingerprint.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "engine/DrawnColour.h"
#include "engine/Scene.h"
#include "engine/ScreenCover.h"

namespace krugl {
namespace {

// Order matters: each value is mixed into the state left by those before it, so two objects that
// swap places give another result. Floats go in by their bits, so 0 and -0 count as different
// though they compare equal.
class Hash {
public:
    void Add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        // The multiplication carries differences only towards the high bits; this brings them back
        // down to the low ones.
        h_ ^= h_ >> 32;
    }
    void Add(float v) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(v))); }
    void Add(int v) { Add(std::uint64_t(std::uint32_t(v))); }
    void Add(bool v) { Add(std::uint64_t(v)); }
    void Add(Vec2 v) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(v.x)) << 32 | std::bit_cast<std::uint32_t>(v.y)); }
    void Add(Color c) {
        Add(Vec2{c.r, c.g});
        Add(Vec2{c.b, c.a});
    }
    // The length goes first, so that neighbouring strings cannot run together: "ab" then "c"
    // differs from "a" then "bc". An 11-byte string adds 11, one word of 8 bytes, then its last 3
    // bytes padded with zeros.
    void Add(std::string_view s) {
        Add(std::uint64_t(s.size()));
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            Add(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, s.data() + i, s.size() - i);
        Add(rest);
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

void AddShape(Hash& hash, const Shape& shape) {
    hash.Add(int(shape.kind));
    hash.Add(shape.size);
    hash.Add(shape.radius);
    hash.Add(shape.fill);
    hash.Add(shape.outline);
    hash.Add(shape.outlineWidth);
    hash.Add(shape.shadow);
}

void AddText(Hash& hash, const Text& text) {
    hash.Add(std::string_view(text.text));
    hash.Add(text.fontSize);
    hash.Add(text.bold);
    hash.Add(text.color);
    hash.Add(int(text.align));
    hash.Add(text.box);
    hash.Add(text.outline);
    hash.Add(text.shrinkToFit);
}

// The object is active with all its parents.
void AddObject(Hash& hash, const SceneObject& object) {
    if (!object.sprite && !object.shape && !object.text) return;
    const Color colour = DrawnColour(object);
    // An invisible object adds nothing, so moving it or changing its text leaves the fingerprint
    // as it was.
    if (colour.a <= 0) return;
    hash.Add(int(object.space));
    hash.Add(object.z);
    hash.Add(object.WorldPosition());
    hash.Add(object.WorldScale());
    hash.Add(object.transform.rotation);
    hash.Add(object.transform.flipX);
    hash.Add(colour);
    hash.Add(object.look.offset);
    hash.Add(object.look.scale);
    hash.Add(object.look.flash);
    hash.Add(std::string_view(object.look.frame));
    if (object.button) hash.Add(std::string_view(object.button->overrideImage));
    if (object.sprite) {
        hash.Add(std::string_view(object.sprite->image));
        hash.Add(object.sprite->size);
    }
    if (object.shape) AddShape(hash, *object.shape);
    if (object.text) AddText(hash, *object.text);
    if (object.fill) {
        hash.Add(int(object.fill->method));
        hash.Add(object.fill->amount);
    }
    // Which parts the object has, so that one part taken and another
    // given with the same fields still counts as a change.
    hash.Add(int(object.sprite.has_value()) | int(object.shape.has_value()) << 1 |
             int(object.text.has_value()) << 2 | int(object.fill.has_value()) << 3);
}

void AddWorld(Hash& hash, const Scene& scene) {
    const Camera& camera = scene.camera();
    hash.Add(camera.ViewCentre());
    hash.Add(camera.orthographicSize);
    hash.Add(camera.coveredBelow);
    const Lighting& lighting = scene.lighting();
    hash.Add(lighting.GlobalFactor());
    for (const PointLight& light : lighting.points) {
        // A light skipped here adds nothing, so its changes do not count until it shines again.
        if (!light.enabled || !light.at || !light.at->ActiveInHierarchy() || light.intensity <= 0) continue;
        hash.Add(light.at->WorldPosition());
        hash.Add(light.color);
        hash.Add(light.intensity);
        hash.Add(light.radius);
    }
    const WeatherEffect& weather = scene.weather();
    hash.Add(weather.fog);
    for (const WeatherEffect::Particle& p : weather.Particles()) {
        hash.Add(p.position);
        hash.Add(p.velocity);
        hash.Add(p.size);
        hash.Add(p.snow);
    }
}

}  // namespace

std::uint64_t ObjectFingerprint(const SceneObject& object) {
    Hash hash;
    AddObject(hash, object);
    return hash.Value();
}

std::uint64_t FrameFingerprint(const Scene& scene) {
    static std::vector<const SceneObject*> objects;  // kept for its capacity
    scene.ActiveObjects(objects);
    // What a screen cover hides does not count.
    const CoverView view(objects);
    Hash hash;
    // Under a cover the world is left out altogether, so a moving camera, light or particle does
    // not change the result.
    hash.Add(!view.Covered());
    if (!view.Covered()) AddWorld(hash, scene);
    // The index is the object's place in the list that the view was built from, so the list must
    // stay unchanged in between.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!view.Hidden(i)) AddObject(hash, *objects[i]);
    return hash.Value();
}

}  // namespace krugl
