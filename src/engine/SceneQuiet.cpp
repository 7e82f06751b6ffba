#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/ScreenCover.h"

namespace krugl {
namespace {

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// The shortest quiet time seen so far, and who holds it.
class Shortest {
public:
    explicit Shortest(std::string* blocker) : blocker_(blocker) {}
    // False once nothing can be shorter.
    template <class NameOf>
    bool Take(double quiet, NameOf name) {
        if (quiet < quiet_) {
            quiet_ = quiet;
            if (blocker_) *blocker_ = name();
        }
        return quiet_ > 0;
    }
    double Value() const { return quiet_; }

private:
    std::string* blocker_;
    double quiet_ = kQuietForever;
};

}  // namespace

double Scene::QuietFor(std::string* blocker) const {
    if (blocker) blocker->clear();
    Shortest shortest(blocker);
    // Whatever moves with scaled time changes at once, unless time stands still.
    const double scaledNow = time_.RealSeconds(0);
    if (!shortest.Take(sequences_.QuietFor(time_.timeScale), [] { return std::string("sequences"); })) return 0;
    for (const Component* c : order_)
        if (!shortest.Take(c->QuietFor(), [c] { return TypeName(*c); })) return 0;
    if (!physics_.Settled(bodied_) && !shortest.Take(scaledNow, [] { return std::string("bodies"); })) return 0;
    // Under a screen cover only the animators' states count, and the world's
    // weather and shake are not seen.
    ActiveObjects(quietShown_);
    const CoverView view(quietShown_);
    for (std::size_t i = 0; i < quietShown_.size(); ++i) {
        const SceneObject* o = quietShown_[i];
        if (!o->animator) continue;
        const double quiet = time_.RealSeconds(o->animator->QuietFor(!view.Hidden(i)));
        if (!shortest.Take(quiet, [o] { return "animator of " + o->name + " in " + o->animator->CurrentState(); })) return 0;
    }
    if (view.Covered()) return shortest.Value();
    if (!weather_.Particles().empty() || weather_.rainIntensity > 0 || weather_.snowIntensity > 0)
        if (!shortest.Take(scaledNow, [] { return std::string("weather"); })) return 0;
    if (camera_.Shaking() && !shortest.Take(scaledNow, [] { return std::string("camera shake"); })) return 0;
    return shortest.Value();
}

}  // namespace krugl
