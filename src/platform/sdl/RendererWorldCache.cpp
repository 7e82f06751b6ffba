/*
 * Keeps the world's rows as they stood after the first unchanged objects. Look fingerprints the
 * frame's objects and picks the count at which to store. Restore then copies back what fits and
 * tells the caller where to start drawing, and Keep stores the rows when KeepsAfter says so.
 */
#include "platform/sdl/RendererWorldCache.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/FrameFingerprint.h"

namespace krugl {
namespace {

// No count of drawn objects reaches this, so KeepsAfter stays false.
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

}  // namespace

void RendererWorldCache::Look(const View& view, const std::vector<const SceneObject*>& order) {
    std::swap(keys_, lastKeys_);
    lastView_ = view_;
    view_ = view;
    keys_.clear();
    for (const SceneObject* object : order) keys_.push_back(ObjectFingerprint(*object));
    std::size_t still = 0;
    // Counts the equal keys at the front: 1 2 3 4 after 1 2 9 4 gives 2. A moved view leaves it at
    // zero.
    if (view_ == lastView_)
        still = std::size_t(std::mismatch(keys_.begin(), keys_.end(), lastKeys_.begin(), lastKeys_.end()).first -
                            keys_.begin());
    // Rows that already hold more of this frame are kept as they are.
    keepAt_ = still > Fits() ? still : kNowhere;
}

std::size_t RendererWorldCache::Fits() const {
    const std::size_t count = keptKeys_.size();
    if (count == 0 || !(keptView_ == view_) || keys_.size() < count) return 0;
    // The kept keys must all lead this frame's list; objects after them may differ.
    return std::equal(keptKeys_.begin(), keptKeys_.end(), keys_.begin()) ? count : 0;
}

std::size_t RendererWorldCache::Restore(SDL_Surface& frame) const {
    const std::size_t count = Fits();
    if (count == 0) return 0;
    const std::size_t width = std::size_t(frame.w);
    for (int y = 0; y < view_.rows; ++y)
        std::memcpy(static_cast<Uint8*>(frame.pixels) + y * frame.pitch, &rows_[std::size_t(y) * width], width * 4);
    return count;
}

void RendererWorldCache::Keep(const SDL_Surface& frame) {
    const std::size_t width = std::size_t(frame.w);
    rows_.resize(width * std::size_t(view_.rows));
    for (int y = 0; y < view_.rows; ++y)
        std::memcpy(&rows_[std::size_t(y) * width], static_cast<const Uint8*>(frame.pixels) + y * frame.pitch, width * 4);
    keptView_ = view_;
    // Call only once KeepsAfter has been true: with kNowhere this range would run past the end of
    // keys_.
    keptKeys_.assign(keys_.begin(), keys_.begin() + std::ptrdiff_t(keepAt_));
}

}  // namespace krugl
