/*
 * Gives a test its own randomly named scratch directory, hands out paths inside it as strings, and
 * deletes the whole tree on destruction.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("krugl-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code a failed removal is ignored; a filesystem error thrown from a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path() const { return path_.string(); }
    // Only joins the path; no file is created.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
