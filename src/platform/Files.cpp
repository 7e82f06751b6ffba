/*
 * Keeps the game's files in one folder, with PathOf turning a plain name into a path and giving an
 * empty one for a refused name, which must be tested before use. WriteAtomic and WriteInPlace
 * share WriteAndSync, but only the first goes through a temporary file and a rename. Copy and
 * SetAside are built from the simpler methods, and the renames they cause are followed by
 * SyncFolder. A process-wide flag lets tests make the writes fail.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/StoredListener.h"

namespace fs = std::filesystem;

namespace krugl {

namespace {

bool injectedDiskFull = false;

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    // A signal is no failure, and a short write goes on from where it stopped.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += std::size_t(written);
    }
    return true;
}

// No O_TRUNC: truncating to zero would free the blocks the same bytes
// are about to fill again, and freeing can cost more than writing them.
bool WriteAndSync(const std::string& path, const std::string& bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    // Comes after the open, so a missing file is created even when the write is made to fail.
    if (written && injectedDiskFull) {
        errno = ENOSPC;
        written = false;
    }
    // The cut comes after the write: 10 bytes over an old file of 25 leave 15 to remove. fsync
    // comes last, so it covers both the bytes and the length.
    written = written && WriteAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    // Kept before close, which may change errno.
    const int why = errno;
    if (fd >= 0 && ::close(fd) != 0 && written) written = false;
    if (!written && error != nullptr) *error = std::strerror(why);
    return written;
}

// An empty file gives an empty string; nothing means a read error, with errno telling why.
std::optional<std::string> ReadAll(int fd) {
    std::string content;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return content;
        content.append(buffer, std::size_t(got));
    }
}

std::string FolderError(const std::string& dir, const std::string& reason) {
    return "Папка данных недоступна: " + dir + " (" + reason + ")";
}

}  // namespace

std::optional<Files> Files::Open(const std::string& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string reason;
    if (ec) {
        reason = ec.message();
    } else if (!fs::is_directory(dir, ec)) {
        reason = "это не папка";
    } else if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        // Making or renaming files in the folder needs both write and search permission.
        reason = std::strerror(errno);
    }
    if (reason.empty()) return Files(dir);
    if (error != nullptr) *error = FolderError(dir, reason);
    return std::nullopt;
}

std::optional<Files> Files::OpenToRead(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    return Files(dir);
}

namespace {

// $VARIABLE/krugl when it is an absolute path, else $HOME/<inHome>/krugl,
// else `fallback` in the working folder.
std::string UserDir(const char* variable, const char* inHome, const char* fallback) {
    const char* base = std::getenv(variable);
    // A relative value is passed over, as it would depend on the working folder.
    if (base != nullptr && base[0] == '/') return std::string(base) + "/krugl";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/" + inHome + "/krugl";
    return fallback;
}

}  // namespace

std::string Files::DefaultDir() { return UserDir("XDG_DATA_HOME", ".local/share", "krugl-data"); }

std::string Files::DefaultCacheDir() { return UserDir("XDG_CACHE_HOME", ".cache", "krugl-cache"); }

std::string Files::PathOf(const std::string& name) const {
    if (!IsPlainName(name)) return "";
    return (fs::path(dir_) / name).string();
}

bool Files::Exists(const std::string& name) const {
    const std::string path = PathOf(name);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> Files::Read(const std::string& name) const {
    // This check follows links, so a link to a regular file is read here, while ReadUpTo refuses
    // it.
    if (!Exists(name)) return std::nullopt;
    const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content = ReadAll(fd);
    ::close(fd);
    return content;
}

Files::ReadResult Files::ReadUpTo(const std::string& name, std::size_t maxBytes) const {
    ReadResult result;
    const std::string path = PathOf(name);
    struct stat info {};
    // lstat sees a link itself, so a dangling one is not Missing. Other errors fall through to
    // open, which gives the reason.
    if (path.empty() || (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)) return result;
    result.status = ReadStatus::Unreadable;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // The checks use the opened descriptor, so they hold for the very file that is read.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.reason = fd < 0 ? std::strerror(errno) : "это не обычный файл";
        if (fd >= 0) ::close(fd);
        return result;
    }
    // A file of exactly maxBytes passes. The size can still change after this, so the content's
    // length is checked again below.
    if (std::uint64_t(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        result.reason = "файл слишком большой: " + std::to_string(info.st_size) + " байт";
        return result;
    }
    std::optional<std::string> content = ReadAll(fd);
    const int why = errno;
    ::close(fd);
    // A file that grew while it was read is no more trusted than a large one.
    if (!content || content->size() > maxBytes) {
        result.reason = content ? "файл растёт во время чтения" : std::strerror(why);
        return result;
    }
    result.status = ReadStatus::Ok;
    result.bytes = std::move(*content);
    return result;
}

bool Files::WriteAtomic(const std::string& name, const std::string& bytes) const {
    const std::string target = PathOf(name);
    const std::string temp = PathOf(name + ".tmp");
    if (target.empty() || temp.empty()) return false;
    // The temporary file is on disk before the rename, so a crash leaves the old or the new bytes
    // under the name, not a half-written file. It lies in the same folder because rename works
    // only within one file system.
    if (!WriteAndSync(temp, bytes, nullptr) || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder();
    return true;
}

bool Files::WriteInPlace(const std::string& name, const std::string& bytes, std::string* error) const {
    const std::string path = PathOf(name);
    return !path.empty() && WriteAndSync(path, bytes, error);
}

bool Files::Copy(const std::string& from, const std::string& to) const {
    const std::optional<std::string> content = Read(from);
    return content && WriteAtomic(to, *content);
}

bool Files::Rename(const std::string& from, const std::string& to) const {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    return !source.empty() && !target.empty() && std::rename(source.c_str(), target.c_str()) == 0;
}

bool Files::Remove(const std::string& name) const {
    const std::string path = PathOf(name);
    if (path.empty()) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::string Files::SetAside(const std::string& name) const {
    for (int n = 1; n <= 99; ++n) {
        const std::string aside = name + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
        const std::string path = PathOf(aside);
        struct stat info {};
        // Only ENOENT marks a name as free; another lstat error tells nothing, so the next number
        // is tried. The names run from ".bad" over ".bad.2" to ".bad.99", and after that it gives
        // up.
        if (path.empty() || ::lstat(path.c_str(), &info) == 0 || errno != ENOENT) continue;
        if (!Rename(name, aside)) return "";
        SyncFolder();
        return aside;
    }
    return "";
}

void Files::InjectDiskFull(bool on) { injectedDiskFull = on; }

bool Files::DiskFullInjected() { return injectedDiskFull; }

// Not every system can open a folder, so a failure here is no failure of
// the write before it.
void Files::SyncFolder() const {
    // Called before the open, so it runs even where the folder cannot be opened.
    NoteStored();
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Files::IsPlainName(const std::string& name) {
    // The length 3 keeps the null character in the set; without it the literal would end there,
    // and a name holding a null would pass and be cut short at the system call.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace krugl
