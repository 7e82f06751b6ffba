/*
 * Picks the folder the game reads its art and fonts from, then looks there for gaps.
 * ResolveAssetDir collects the facts about the running process and hands them to ChooseAssetDir,
 * which reaches the disk only through the test passed in. FindMissingAsset works on the folder
 * chosen and stops at the first gap.
 */
#include "app/Assets.h"

#include <filesystem>

#include "engine/Scene.h"

namespace krugl {
namespace {

bool Missing(const std::string& path) {
    // With an error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    std::error_code ec;
    return !std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string ChooseAssetDir(const std::string& fromOptions, const std::string& executable, const std::string& builtDir,
                           const std::function<bool(const std::string&)>& isFolder) {
    if (!fromOptions.empty()) return fromOptions;
    const std::filesystem::path program(executable);
    if (program.is_absolute() && program.has_parent_path()) {
        // Two levels up: /opt/bin/krugl gives the prefix /opt, so /opt/share/krugl is tried.
        const std::filesystem::path prefix = program.parent_path().parent_path();
        const std::string installed = (prefix / "share" / "krugl").string();
        if (isFolder(installed)) return installed;
    }
    return builtDir;
}

std::string ResolveAssetDir(const std::string& fromOptions) {
    // The kernel's own link to the running program: nothing from outside
    // the process can point it elsewhere.
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed read becomes an empty path, which is not absolute, so the choice falls through to
    // the built folder.
    return ChooseAssetDir(fromOptions, ec ? std::string() : program.string(), KRUGL_ASSET_DIR,
                          [](const std::string& dir) {
                              std::error_code error;
                              return std::filesystem::is_directory(dir, error);
                          });
}

std::string FindMissingAsset(const Scene& scene, const std::string& assetDir) {
    for (const char* font : {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"}) {
        const std::string path = assetDir + "/fonts/" + font;
        if (Missing(path)) return path;
    }
    for (const SceneObject* o : scene.Objects()) {
        for (const std::string* image : {o->sprite ? &o->sprite->image : nullptr,
                                         o->button ? &o->button->overrideImage : nullptr}) {
            // Null means the object has no such component.
            if (!image || image->empty()) continue;
            const std::string path = assetDir + "/art/" + *image;
            if (Missing(path)) return path;
        }
    }
    return {};
}

}  // namespace krugl
