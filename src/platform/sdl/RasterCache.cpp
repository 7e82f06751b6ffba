/*
 * Stores rasterised pixels as one binary file for each picture, size and silhouette flag. Read and
 * Write both name it through EntryPath, so a source whose size or time has changed leads to a new
 * name and a miss. Write then removes the entries it replaces. File errors are not reported: Read
 * gives false and Write just returns.
 */
#include "platform/sdl/RasterCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

namespace krugl {
namespace fs = std::filesystem;
namespace {

// Read rejects a file that starts otherwise, so a change of the layout needs a new value here to
// make old entries miss.
constexpr char kMagic[8] = {'K', 'R', 'G', 'L', 'R', 'A', 'S', '1'};

// Written and read as raw memory in the machine's byte order: 16 bytes, followed by the rows.
struct Header {
    char magic[8];
    std::uint32_t width, height;
};

}  // namespace

RasterCache::RasterCache(std::string dir) : dir_(std::move(dir)) {
    std::error_code ec;
    // create_directories also gives false for a folder that already exists, hence the second test.
    // An empty dir_ switches the cache off.
    if (!dir_.empty() && !fs::create_directories(dir_, ec) && !fs::is_directory(dir_, ec)) dir_.clear();
}

std::string RasterCache::Prefix(const std::string& source, int w, int h, bool silhouette) const {
    // A source hero.svg at 64 by 32 gives "hero-64x32-", and "hero-64x32w-" for its silhouette.
    return fs::path(source).stem().string() + "-" + std::to_string(w) + "x" + std::to_string(h) +
           (silhouette ? "w" : "") + "-";
}

std::string RasterCache::EntryPath(const std::string& source, int w, int h, bool silhouette) const {
    std::error_code ec;
    const auto size = fs::file_size(source, ec);
    // The empty path makes Write stop and Read fail to open anything.
    if (ec) return {};
    const auto time = fs::last_write_time(source, ec);
    if (ec) return {};
    const std::string version = source + "|" + std::to_string(size) + "|" +
                                std::to_string(time.time_since_epoch().count());
    const std::size_t hash = std::hash<std::string>{}(version);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", hash);
    return (fs::path(dir_) / (Prefix(source, w, h, silhouette) + hex + ".raster")).string();
}

bool RasterCache::Read(const std::string& source, int w, int h, bool silhouette, void* pixels, int pitch) const {
    if (dir_.empty() || w <= 0 || h <= 0) return false;
    const std::string path = EntryPath(source, w, h, silhouette);
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != std::uint32_t(w) ||
        header.height != std::uint32_t(h))
        return false;
    // Files hold rows without padding: at width 10 each is 40 bytes, even where the pitch is 64.
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        if (!in.read(static_cast<char*>(pixels) + std::size_t(y) * std::size_t(pitch), std::streamsize(row)))
            return false;
    // Bytes left over after the last row make the entry invalid too.
    return in.peek() == std::char_traits<char>::eof();
}

void RasterCache::Write(const std::string& source, int w, int h, bool silhouette, SDL_Surface* surface) const {
    if (dir_.empty() || !surface || surface->w != w || surface->h != h ||
        surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    const std::string path = EntryPath(source, w, h, silhouette);
    if (path.empty()) return;
    std::error_code ec;
    const std::string prefix = Prefix(source, w, h, silhouette);
    // Versions of the source kept earlier share this prefix, as do leftover temporary files, so
    // they do not pile up.
    for (const auto& entry : fs::directory_iterator(dir_, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);

    // Written under another name and renamed when complete, so that a write cut short leaves no
    // partial file where Read looks.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        Header header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.width = std::uint32_t(w);
        header.height = std::uint32_t(h);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < h; ++y)
            out.write(static_cast<const char*>(surface->pixels) + std::size_t(y) * surface->pitch,
                      std::streamsize(w) * 4);
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // The stream was closed at the end of the block above, so its buffer is written out before the
    // rename.
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
}

}  // namespace krugl
