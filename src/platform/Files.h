#pragma once
#include <optional>
#include <string>

#include "platform/Log.h"

namespace krugl {

// The game's persistent data folder. Files are named by a plain file name
// ("Game.dat"); a name with a path separator or ".." is refused, so no
// outside value can reach a file elsewhere.
class Files {
public:
    enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string reason;  // why it could not be read, in a few words
    };

    // Creates the folder if needed. On failure returns nothing and sets
    // `error` to one line that names the folder and the reason.
    static std::optional<Files> Open(const std::string& dir, std::string* error);
    // A folder only read from (the shipped assets, maybe installed read
    // only): nothing is created; nothing when it is not a folder.
    static std::optional<Files> OpenToRead(const std::string& dir);

    // The folder used when no --data-dir is given: $XDG_DATA_HOME/krugl,
    // else $HOME/.local/share/krugl, else "krugl-data" in the working
    // folder (the phone builds pass SDL_GetPrefPath instead).
    static std::string DefaultDir();
    // Where things that can be made again are kept (rasterised pictures):
    // $XDG_CACHE_HOME/krugl, else $HOME/.cache/krugl, else "krugl-cache".
    static std::string DefaultCacheDir();

    const std::string& Dir() const { return dir_; }
    std::string PathOf(const std::string& name) const;  // empty for a refused name

    bool Exists(const std::string& name) const;  // a regular file
    std::optional<std::string> Read(const std::string& name) const;
    // Tells a missing file (nothing of that name) from one that is there but
    // cannot be read (no permission, not a regular file, an I/O error) and
    // from one longer than `maxBytes`, which is not read at all.
    ReadResult ReadUpTo(const std::string& name, std::size_t maxBytes) const;
    // Writes "<name>.tmp", flushes it to disk, then renames it over `name`.
    // On failure the old file stays as it was.
    bool WriteAtomic(const std::string& name, const std::string& bytes) const;
    // Writes `bytes` over `name` from its start, cuts it to their length and
    // flushes it to disk; creates the file when there is none. An existing
    // file keeps its blocks, but a failure or a crash can leave it half old.
    bool WriteInPlace(const std::string& name, const std::string& bytes, std::string* error = nullptr) const;
    // Copies through WriteAtomic, so a failed copy leaves `to` untouched.
    bool Copy(const std::string& from, const std::string& to) const;
    // Replaces `to` when there is one. Only SyncFolder makes it survive a
    // power cut.
    bool Rename(const std::string& from, const std::string& to) const;
    // True when no file of that name is left (also when there was none).
    bool Remove(const std::string& name) const;
    // Renames `name` to the first free "<name>.bad", "<name>.bad.2", ...,
    // so that an earlier damaged file is never written over; returns the
    // new name, or "" when it could not be moved.
    std::string SetAside(const std::string& name) const;
    // Flushes the folder's names (renames, new and removed files) to disk.
    void SyncFolder() const;

    static bool IsPlainName(const std::string& name);

    // For the fault-injection tests: while on, every write of every Files,
    // and of the preference store, fails as on a full disk.
    static void InjectDiskFull(bool on);
    static bool DiskFullInjected();

private:
    explicit Files(std::string dir) : dir_(std::move(dir)) {}
    std::string dir_;
};

}  // namespace krugl
