#include "cli/presets_to_lv2.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "cli/command_failure.h"
#include "lv2/preset_folder.h"
#include "lv2/preset_turtle.h"

namespace {

std::string DefaultBundle() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') throw UsageError("HOME is not set: name the bundle with --out BUNDLE");
    return std::string(home) + "/.lv2/velora-presets.lv2";
}

// Whether a bundle's manifest declares a plug-in: it names lv2:Plugin by its full IRI or through a
// prefix bound to the LV2 core.
bool DeclaresPlugin(const std::string& manifest) {
    if (manifest.find("<http://lv2plug.in/ns/lv2core#Plugin>") != std::string::npos) return true;
    static const std::regex binding(
        R"((?:@prefix|PREFIX|prefix)\s+([A-Za-z_][\w.-]*)?:\s*<http://lv2plug\.in/ns/lv2core#>)");
    for (std::sregex_iterator match(manifest.begin(), manifest.end(), binding), end; match != end; ++match) {
        const std::string prefix = std::regex_replace((*match)[1].str(), std::regex(R"(\.)"), R"(\.)");
        const std::regex plugin(R"((^|[^\w.:-]))" + prefix + R"(:Plugin(?![\w-]))");
        if (std::regex_search(manifest, plugin)) return true;
    }
    return false;
}

// The folder of an LV2 plug-in is no place for the presets: its manifest would be replaced, and
// hosts would no longer find the plug-in.
void RefusePluginBundle(const std::filesystem::path& bundle) {
    const std::filesystem::path manifest = bundle / kPresetManifestFile;
    std::error_code missing;
    if (!std::filesystem::exists(manifest, missing)) return;
    std::ifstream file(manifest, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    if (!file) throw RuntimeFailure("cannot read '" + manifest.string() + "': " + std::strerror(errno));
    if (DeclaresPlugin(text)) {
        throw RuntimeFailure("'" + bundle.string() + "' is the bundle of an LV2 plug-in, not of presets; " +
                             "name another folder with --out");
    }
}

// Through a new file that then takes the old one's place, so a host never reads half a file.
void ReplaceFile(const std::filesystem::path& path, const std::string& text) {
    const std::string temporary = path.string() + ".new";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        throw RuntimeFailure("cannot write '" + path.string() + "': " + std::strerror(reason));
    }
}

}  // namespace

void RunPresetsToLv2(const PresetsToLv2Request& request) {
    const std::vector<Lv2Preset> presets = ReadPresetFolder(request.folder, PresetOrigin::Converted);
    const std::filesystem::path bundle = request.bundle.empty() ? DefaultBundle() : request.bundle;
    RefusePluginBundle(bundle);
    std::error_code error;
    std::filesystem::create_directories(bundle, error);
    if (error) throw RuntimeFailure("cannot create the bundle folder '" + bundle.string() + "': " + error.message());
    ReplaceFile(bundle / kPresetDescriptionFile, PresetDescriptions(presets));
    ReplaceFile(bundle / kPresetManifestFile, PresetManifest(presets));
    for (const Lv2Preset& preset : presets) {
        std::printf("%s  %s\n", preset.name.c_str(), PresetUri(preset.origin, preset.name).c_str());
    }
}
