#pragma once
#include <functional>
#include <string>

namespace krugl {

class Scene;

// The assets folder: --assets when given; else the one installed beside
// the running program (<prefix>/share/krugl for <prefix>/bin/krugl) when
// it is there; else the one the build was made from.
std::string ResolveAssetDir(const std::string& fromOptions);

// The same choice with the running program's path (absolute, or empty
// when unknown), the build's folder and the test for a folder passed in.
std::string ChooseAssetDir(const std::string& fromOptions, const std::string& executable, const std::string& builtDir,
                           const std::function<bool(const std::string&)>& isFolder);

// The first picture or font the scene needs that is not on disk, as a
// full path; empty when everything is there.
std::string FindMissingAsset(const Scene& scene, const std::string& assetDir);

}  // namespace krugl
