#pragma once
#include <string>

namespace krugl {

class Scene;

// Draws a scene's frame: the world through the camera (lit, with weather),
// then the screen objects over it. A picture or font that cannot be loaded
// is recorded as a failure naming the file; the app stops on it.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const Scene& scene) = 0;
    virtual void Present() = 0;
    // The last rendered frame at logical size, as PNG.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual const std::string& Failure() const = 0;  // empty while all is well
};

}  // namespace krugl
