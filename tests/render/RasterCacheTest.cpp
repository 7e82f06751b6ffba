/*
 * Checks that rasters kept on disk come back exactly or not at all, and that a later ImageCache
 * uses them in place of the SVG. The fixture gives each test a temporary folder with one red
 * picture in it; the folder for kept rasters is left for the cache to make. The RasterCache tests
 * write a pattern, read it back into a new surface and compare the bytes. The last test goes
 * through ImageCache and looks at a drawn pixel.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/ImageCache.h"
#include "platform/sdl/RasterCache.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

namespace fs = std::filesystem;

const char* const kRedSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' "
    "fill='#ff0000'/></svg>";

struct RasterCacheTest : ::testing::Test {
    TempDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above the two
    // paths built from it.
    std::string art = dir.File("art");
    std::string kept = dir.File("kept");

    RasterCacheTest() {
        fs::create_directories(art);
        std::ofstream(art + "/red.svg") << kRedSquare;
    }

    static SDL_Surface* Pattern(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The factors are primes, so at these small sizes no two pixels are alike and a shifted or
        // swapped row shows. Pixel (1, 0) is 0x80001EEF. The half alpha would show a loss of
        // transparency.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = Uint32(x * 7919 + y * 104729) | 0x80000000u;
        return s;
    }
    static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
        // A missed read arrives here as null and counts as a difference, so the expectation fails
        // without a crash.
        if (!a || !b || a->w != b->w || a->h != b->h) return false;
        // Rows are compared one at a time by width, because the bytes between the width and the
        // pitch are padding.
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                            std::size_t(a->w) * 4) != 0)
                return false;
        return true;
    }
    // The kept pixels in a surface of their own, or null.
    static SDL_Surface* ReadBack(const RasterCache& cache, const std::string& source, int w, int h, bool silhouette) {
        // The caller owns the surface on a hit and must free it. On a miss it is freed here.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (cache.Read(source, w, h, silhouette, s->pixels, s->pitch)) return s;
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::vector<fs::path> Entries() const {
        // The iterator throws when the folder does not exist, so this is for use after a Write has
        // succeeded.
        std::vector<fs::path> all;
        for (const auto& e : fs::directory_iterator(kept)) all.push_back(e.path());
        return all;
    }
};

TEST_F(RasterCacheTest, PixelsComeBackAsTheyWereKeptAndOnlyForTheSameSourceAndSize) {
    RasterCache cache(kept);
    const std::string source = art + "/red.svg";
    SDL_Surface* pattern = Pattern(13, 5);
    cache.Write(source, 13, 5, false, pattern);

    SDL_Surface* back = ReadBack(cache, source, 13, 5, false);
    EXPECT_TRUE(SamePixels(pattern, back));
    // Height and the silhouette flag each make a different entry, even with the same source.
    EXPECT_EQ(ReadBack(cache, source, 13, 6, false), nullptr);
    EXPECT_EQ(ReadBack(cache, source, 13, 5, true), nullptr);

    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the read. The text is also longer, so the file's size changes even if its time does not.
    std::ofstream(source) << kRedSquare << "<!-- edited -->";
    EXPECT_EQ(ReadBack(cache, source, 13, 5, false), nullptr) << "an edited picture misses";
    SDL_FreeSurface(back);
    SDL_FreeSurface(pattern);
}

TEST_F(RasterCacheTest, AnEntryThatDoesNotReadBackWholeIsIgnoredAndReplaced) {
    RasterCache cache(kept);
    const std::string source = art + "/red.svg";
    SDL_Surface* pattern = Pattern(8, 8);
    cache.Write(source, 8, 8, false, pattern);
    ASSERT_EQ(Entries().size(), 1u);
    // The entry is found by listing the folder, so the test does not depend on how the cache names
    // its files.
    const fs::path entry = Entries()[0];
    const std::uintmax_t full = fs::file_size(entry);
    for (std::uintmax_t size : {std::uintmax_t(0), std::uintmax_t(10), full - 1}) {
        fs::resize_file(entry, size);
        EXPECT_EQ(ReadBack(cache, source, 8, 8, false), nullptr) << size;
    }
    fs::resize_file(entry, full + 4);
    EXPECT_EQ(ReadBack(cache, source, 8, 8, false), nullptr) << "a longer entry";

    cache.Write(source, 8, 8, false, pattern);
    EXPECT_EQ(Entries().size(), 1u) << "the old entry of the picture at that size goes";
    SDL_Surface* back = ReadBack(cache, source, 8, 8, false);
    EXPECT_TRUE(SamePixels(pattern, back));
    SDL_FreeSurface(back);
    SDL_FreeSurface(pattern);
}

TEST_F(RasterCacheTest, AFolderThatCannotBeMadeKeepsNothing) {
    // A plain file sits where the parent folder would have to be, so making the folder fails
    // whatever rights the user has. Write and Read must take that quietly.
    std::ofstream(dir.File("file")) << "x";
    RasterCache cache(dir.File("file") + "/kept");
    SDL_Surface* pattern = Pattern(4, 4);
    cache.Write(art + "/red.svg", 4, 4, false, pattern);
    EXPECT_EQ(ReadBack(cache, art + "/red.svg", 4, 4, false), nullptr);
    SDL_FreeSurface(pattern);
}

// The second start reads the kept raster: the picture's text is no longer
// SVG, yet with its size and time unchanged the red square still shows.
TEST_F(RasterCacheTest, ALaterStartTakesTheKeptRasterInsteadOfTheSvg) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::string failure;
    {
        // The block ends the first cache, so the second one can get nothing from its memory, only
        // from the kept folder.
        ImageCache first(renderer, art, &failure, kept);
        ASSERT_NE(first.Get("red.svg", 20, 20), nullptr) << failure;
    }
    const std::string source = art + "/red.svg";
    const auto time = fs::last_write_time(source);
    // The garbage has the same length as the SVG, and the time is put back after the write, which
    // changes it. If either differed, the kept raster would count as out of date and the
    // unreadable text would be loaded.
    std::string garbage(fs::file_size(source), '#');
    std::ofstream(source, std::ios::trunc) << garbage;
    fs::last_write_time(source, time);

    ImageCache second(renderer, art, &failure, kept);
    SDL_Texture* red = second.Get("red.svg", 20, 20);
    ASSERT_NE(red, nullptr) << failure;
    SDL_RenderCopy(renderer, red, nullptr, nullptr);
    // SDL may hold drawing commands back, so the target's pixels are read only after a flush.
    SDL_RenderFlush(renderer);
    const Uint32 centre = static_cast<Uint32*>(target->pixels)[32 * target->pitch / 4 + 32];
    EXPECT_EQ(centre & 0xFFFFFFu, 0xFF0000u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace krugl
