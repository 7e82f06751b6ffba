#include "app/Assets.h"

#include <filesystem>

#include "engine/Scene.h"

namespace krugl {
namespace {

bool Missing(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string ResolveAssetDir(const std::string& fromOptions) {
    return fromOptions.empty() ? std::string(KRUGL_ASSET_DIR) : fromOptions;
}

std::string FindMissingAsset(const Scene& scene, const std::string& assetDir) {
    for (const char* font : {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"}) {
        const std::string path = assetDir + "/fonts/" + font;
        if (Missing(path)) return path;
    }
    for (const SceneObject* o : scene.Objects()) {
        for (const std::string* image : {o->sprite ? &o->sprite->image : nullptr,
                                         o->button ? &o->button->overrideImage : nullptr}) {
            if (!image || image->empty()) continue;
            const std::string path = assetDir + "/art/" + *image;
            if (Missing(path)) return path;
        }
    }
    return {};
}

}  // namespace krugl
