/*
 * Checks each frame's picture against one standing claim that nothing will change until a given
 * time. AfterFrame first judges the frame by the claim, then drops a claim that is broken or over,
 * and last asks the game for a new one. The claim keeps a fingerprint of the whole picture for the
 * test and one for each object, which serve only to word the fault.
 */
#include "app/QuietCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/FrameFingerprint.h"
#include "engine/Scene.h"
#include "game/Game.h"

namespace krugl {
namespace {
// A change due at the end of a quiet time comes at the first frame from
// then on; frame times are sums of floats.
constexpr double kSlack = 1e-3;
}  // namespace

std::vector<QuietCheck::Shown> QuietCheck::ShownObjects(const Scene& scene) {
    std::vector<const SceneObject*> objects;
    scene.ActiveObjects(objects);
    std::vector<Shown> shown;
    for (const SceneObject* o : objects) shown.push_back({o, ObjectFingerprint(*o)});
    return shown;
}

// The shown objects that came, went or changed, those under a screen
// cover too.
std::string QuietCheck::WhatChanged(const std::vector<Shown>& before, const std::vector<Shown>& now) {
    // Objects are matched by address, not by name. If none differs though the picture did, the
    // fallback text names what is left.
    std::string changed;
    auto add = [&](const SceneObject* o, const char* how) { changed += (changed.empty() ? "" : ", ") + o->name + how; };
    for (const Shown& b : before) {
        const auto n = std::find_if(now.begin(), now.end(), [&](const Shown& s) { return s.object == b.object; });
        if (n == now.end()) add(b.object, " went");
        else if (n->look != b.look) add(b.object, " changed");
    }
    for (const Shown& n : now)
        if (std::none_of(before.begin(), before.end(), [&](const Shown& b) { return b.object == n.object; }))
            add(n.object, " came");
    return changed.empty() ? "the world or the lights changed" : changed;
}

std::optional<std::string> QuietCheck::AfterFrame(const Game& game) {
    const Time& time = game.time();
    const Scene& scene = *game.CurrentScene();
    const std::uint64_t picture = FrameFingerprint(scene);
    std::optional<std::string> fault;
    // With a claim until 12.0, a change at 11.5 is a fault, but one at 11.9995 is within kSlack
    // and passes.
    if (claim_ && picture != claim_->picture && time.realTime < claim_->until - kSlack) {
        char text[200];
        std::snprintf(text, sizeof text, "the picture changed at frame %lld, %.3f s before the quiet time claimed at frame %lld ended",
                      time.frameCount, claim_->until - time.realTime, claim_->frame);
        fault = std::string(text) + " (" + claim_->holder + " held it shortest; " +
                WhatChanged(claim_->shown, ShownObjects(scene)) + ")";
        // Dropped so that one change is reported once; the new picture may start a claim of its
        // own below.
        claim_.reset();
    }
    if (claim_ && (picture != claim_->picture || time.realTime >= claim_->until - kSlack)) claim_.reset();
    std::string holder;
    const double quiet = game.QuietFor(&holder);
    // A claim can be extended but not shortened: one made at 10.0 for 2 s still binds until 12.0
    // if the game says 0.5 s at 11.0. The slack keeps rounding from renewing the same claim, with
    // its list of objects, at every frame.
    if (quiet > 0 && (!claim_ || time.realTime + quiet > claim_->until + kSlack))
        claim_ = Claim{time.realTime + quiet, picture, time.frameCount, holder, ShownObjects(scene)};
    return fault;
}

}  // namespace krugl
