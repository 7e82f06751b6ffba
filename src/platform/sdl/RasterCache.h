#pragma once
#include <SDL.h>

#include <string>

namespace krugl {

// Rasterised pictures kept on disk between runs, so that a start-up reads
// pixels instead of rasterising every SVG again. An entry is named by the
// picture, its size and the source file's size and time, so an edited
// picture misses; an entry that does not read back whole is ignored and
// written anew. With no folder it keeps nothing.
class RasterCache {
public:
    explicit RasterCache(std::string dir = "");

    // Reads the cached ARGB8888 pixels of `source` at w x h into `pixels`
    // (rows `pitch` bytes apart); false when there is no whole entry, and
    // `pixels` may then hold part of one.
    bool Read(const std::string& source, int w, int h, bool silhouette, void* pixels, int pitch) const;
    // Keeps `surface` (ARGB8888) for `source`, replacing older entries of it.
    void Write(const std::string& source, int w, int h, bool silhouette, SDL_Surface* surface) const;

private:
    // Entries of one picture at one size share the prefix; the rest tells
    // the source's version.
    std::string Prefix(const std::string& source, int w, int h, bool silhouette) const;
    std::string EntryPath(const std::string& source, int w, int h, bool silhouette) const;

    std::string dir_;
};

}  // namespace krugl
