/*
 * Appends each request to a list in call order and does nothing else with it.
 */
#include "platform/headless/HeadlessDevice.h"

namespace krugl {

void RecordingVibration::Vibrate(int milliseconds) { durations_.push_back(milliseconds); }

void RecordingUrlOpener::Open(const std::string& url) { urls_.push_back(url); }

}  // namespace krugl
