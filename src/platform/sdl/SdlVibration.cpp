/*
 * Plays rumble through SDL's haptic subsystem, started on the first request and released in the
 * destructor.
 */
#include "platform/sdl/SdlVibration.h"

#include <string>

namespace krugl {

SdlVibration::SdlVibration(Log& log) : log_(log) {}

void SdlVibration::FindDevice() {
    // Set before the outcome is known, so a search that finds nothing is not repeated at each
    // vibration.
    looked_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem_ || SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlVibration::~SdlVibration() {
    // The device must close before its subsystem quits.
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::Vibrate(int milliseconds) {
    if (!looked_) FindDevice();
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.75f, Uint32(milliseconds)) == 0) return;
    log_.Debug("Вибрация " + std::to_string(milliseconds) + " мс");
}

}  // namespace krugl
