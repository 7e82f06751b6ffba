#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace krugl {

// Whether the environment lets the window be presented through the GPU:
// not when SDL_RENDER_DRIVER asks for "software" or
// SDL_FRAMEBUFFER_ACCELERATION is "0", "false" or "software". Null is unset.
bool GpuAllowed(const char* renderDriver, const char* framebufferAcceleration);
// The same, read from the process's environment.
bool GpuAllowedHere();

// Whether a folder of device nodes such as /dev/dri names a graphics
// card or render node. Without one, an OpenGL context could only
// rasterise on the CPU, and merely making it to find that out costs more
// start-up time and memory than the whole game.
bool NamesGpuNode(const std::vector<std::string>& deviceNames);
// Whether this machine may have a GPU: on Linux desktops a DRI node;
// elsewhere the platform is trusted.
bool GpuDevicePresent();

// Whether an OpenGL renderer's name tells of a rasteriser on the CPU
// (Mesa's llvmpipe, softpipe, swrast): no cheaper than the software path.
bool RasterisesOnCpu(const char* glRenderer);

// Whether the renderer made on the window truly draws on a GPU.
bool DrawsOnGpu(SDL_Renderer* renderer);

}  // namespace krugl
