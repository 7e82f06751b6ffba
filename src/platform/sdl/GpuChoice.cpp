/*
 * Answers in stages whether presenting through the GPU is worthwhile. The environment and the
 * device nodes can be checked before any renderer exists; DrawsOnGpu needs the finished renderer
 * and looks at what it really got, since an accelerated OpenGL renderer may still rasterise on the
 * CPU.
 */
#include "platform/sdl/GpuChoice.h"

#include <SDL_opengl.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace krugl {
namespace {

// Ignores case, and an unset (null) value matches no word.
bool Is(const char* value, const char* word) { return value && SDL_strcasecmp(value, word) == 0; }

}  // namespace

bool GpuAllowed(const char* renderDriver, const char* framebufferAcceleration) {
    if (Is(renderDriver, "software")) return false;
    return !(Is(framebufferAcceleration, "0") || Is(framebufferAcceleration, "false") ||
             Is(framebufferAcceleration, "software"));
}

bool GpuAllowedHere() {
    return GpuAllowed(std::getenv("SDL_RENDER_DRIVER"), std::getenv("SDL_FRAMEBUFFER_ACCELERATION"));
}

bool NamesGpuNode(const std::vector<std::string>& deviceNames) {
    // Tests prefixes only: "renderD128" and "card0" count, "by-path" does not.
    for (const std::string& name : deviceNames)
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    return false;
}

bool GpuDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code given, a missing or unreadable folder yields an empty range instead of
    // throwing, and so the answer is no GPU.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        names.push_back(entry.path().filename().string());
    return NamesGpuNode(names);
#else
    return true;
#endif
}

bool RasterisesOnCpu(const char* glRenderer) {
    // A driver that will not give its name is counted as a CPU one.
    if (!glRenderer) return true;
    std::string name(glRenderer);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

bool DrawsOnGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
    // The six letters also match "opengles2". Other accelerated renderers are taken at their word,
    // as there is no GL name to ask for.
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;
    // SDL's OpenGL renderers leave their context current once made.
    using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString && !RasterisesOnCpu(reinterpret_cast<const char*>(getString(GL_RENDERER)));
}

}  // namespace krugl
