#pragma once
#include <SDL.h>

#include "platform/Device.h"
#include "platform/Log.h"

namespace krugl {

// Rumble on the first haptic device; without one, a debug line instead. The
// device is looked for at the first vibration: the search through the input
// devices takes milliseconds that the start need not wait for.
class SdlVibration : public Vibration {
public:
    explicit SdlVibration(Log& log);
    ~SdlVibration() override;
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;

    void Vibrate(int milliseconds) override;

private:
    void FindDevice();

    Log& log_;
    bool looked_ = false;
    bool subsystem_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace krugl
