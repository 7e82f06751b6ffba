/*
 * Claims the data folder by taking an exclusive flock on a file inside it and keeping that
 * descriptor open for as long as the FolderLock lives.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"

namespace krugl {

namespace {

const char* const kLockFile = "krugl.lock";

}  // namespace

std::optional<FolderLock> FolderLock::Take(const Files& files, std::string* error) {
    const std::string path = files.PathOf(kLockFile);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error != nullptr) *error = "Папка данных недоступна: " + files.Dir() + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; without it the call would wait
    // until the other game ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    // close may overwrite errno, so it is saved first.
    const int why = errno;
    ::close(fd);
    if (error != nullptr) {
        *error = why == EWOULDBLOCK ? "Игра уже запущена с этой папкой данных: " + files.Dir() +
                                          ". Закрой другое окно игры и запусти её снова."
                                    : "Папка данных недоступна: " + files.Dir() + " (" + std::strerror(why) + ")";
    }
    return std::nullopt;
}

FolderLock::~FolderLock() {
    // A moved-from lock holds -1 and closes nothing.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace krugl
