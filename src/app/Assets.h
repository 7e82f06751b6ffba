#pragma once
#include <string>

namespace krugl {

class Scene;

// The assets folder: --assets, else the one the build was made from.
std::string ResolveAssetDir(const std::string& fromOptions);

// The first picture or font the scene needs that is not on disk, as a
// full path; empty when everything is there.
std::string FindMissingAsset(const Scene& scene, const std::string& assetDir);

}  // namespace krugl
