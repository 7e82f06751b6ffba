#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace krugl {

// The frame's rows below the world as the screen objects left them: in a
// battle the desk and its number pad stay put while the world above them
// moves, so a frame copies those rows back and draws only the objects that
// reach above them. The rows are given back only while the same objects,
// looking the same, lie over them, and while each object that reaches
// above them draws the same under a clip.
class RendererScreenBand {
public:
    // A screen object that reaches into the band.
    struct Piece {
        std::uint64_t look;  // the object's fingerprint
        SDL_Rect bounds;     // the pixels it can touch
        bool operator==(const Piece& other) const {
            return look == other.look && SDL_RectEquals(&bounds, &other.bounds);
        }
    };

    // This frame's band, from row `top` to the frame's foot, and the
    // objects that reach into it in drawing order; `pieces` is taken.
    void Look(int top, std::vector<Piece>& pieces);
    // A frame drawn without the band (a screen cover): the next frame is
    // no repeat of this one.
    void Skip() { lastTop_ = -1; }
    // Whether the kept rows are this frame's band.
    bool Fits() const;
    void Restore(SDL_Surface& frame) const;
    // Whether this frame's band, once drawn, is to be kept: it is the same
    // as the last frame's and not kept yet.
    bool Keeps() const;
    // `exact[i]`: whether piece i drew the same under a clip.
    void Keep(const SDL_Surface& frame, const std::vector<bool>& exact);

private:
    bool Holds() const { return kept_ && top_ == keptTop_ && pieces_ == keptPieces_; }

    int top_ = -1, lastTop_ = -1, keptTop_ = -1;
    std::vector<Piece> pieces_, lastPieces_, keptPieces_;
    std::vector<bool> keptExact_;
    bool kept_ = false;
    std::vector<Uint32> rows_;
};

}  // namespace krugl
