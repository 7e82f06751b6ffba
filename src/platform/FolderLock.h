#pragma once
#include <optional>
#include <string>

namespace krugl {

class Files;

// Holds the data folder for one running game, so that a second copy on
// the same folder cannot write over the first one's progress. The lock is
// the system's: it goes with the process, however that ends.
class FolderLock {
public:
    // Fails, with `error` set to a line for the player, when another game
    // holds the folder.
    static std::optional<FolderLock> Take(const Files& files, std::string* error);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace krugl
