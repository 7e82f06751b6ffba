/*
 * Keeps a copy of the frame's lower rows and judges when it may be put back. Look comes first in a
 * frame, as the other calls compare against what it records. If Fits agrees, Restore copies the
 * rows back. Otherwise, once a drawn band repeats the last one, Keeps asks for Keep.
 */
#include "platform/sdl/RendererScreenBand.h"

#include <cstring>
#include <utility>

namespace krugl {

void RendererScreenBand::Look(int top, std::vector<Piece>& pieces) {
    // The swaps recycle storage: the caller gets back the list from two calls ago, to be cleared
    // before reuse.
    std::swap(lastPieces_, pieces_);
    std::swap(pieces_, pieces);
    lastTop_ = top_;
    top_ = top;
}

bool RendererScreenBand::Fits() const {
    if (!Holds()) return false;
    // An object reaching above the band is drawn there under a clip.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].bounds.y < top_ && !keptExact_[i]) return false;
    return true;
}

bool RendererScreenBand::Keeps() const { return !Holds() && top_ == lastTop_ && pieces_ == lastPieces_; }

void RendererScreenBand::Restore(SDL_Surface& frame) const {
    const std::size_t width = std::size_t(frame.w) * 4;
    for (int y = top_; y < frame.h; ++y)
        std::memcpy(static_cast<Uint8*>(frame.pixels) + y * frame.pitch, &rows_[std::size_t(y - top_) * std::size_t(frame.w)],
                    width);
}

void RendererScreenBand::Keep(const SDL_Surface& frame, const std::vector<bool>& exact) {
    const std::size_t width = std::size_t(frame.w);
    rows_.resize(width * std::size_t(frame.h - top_));
    for (int y = top_; y < frame.h; ++y)
        std::memcpy(&rows_[std::size_t(y - top_) * width], static_cast<const Uint8*>(frame.pixels) + y * frame.pitch,
                    width * 4);
    kept_ = true;
    keptTop_ = top_;
    keptPieces_ = pieces_;
    keptExact_ = exact;
}

}  // namespace krugl
