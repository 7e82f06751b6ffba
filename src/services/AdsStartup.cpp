/*
 * Initialises the advertising service when the component awakes, if there is one.
 */
#include "services/AdsStartup.h"

#include "platform/Ads.h"

namespace krugl {

void AdsStartup::Awake() {
    if (Ads* ads = services().ads) ads->Initialise();
}

}  // namespace krugl
