/*
 * Holds the two variants, stereo first, and builds the audio port symbols and names and the port
 * group URIs that both the plug-in and the description files use. The port indices themselves are
 * computed inline in the header.
 */
#include "lv2/plugin_ports.h"

#include <array>
#include <string_view>

#include "settings/ascii_case.h"

namespace {

const std::array<PluginVariant, 2> kVariants = {{
    {"urn:velora:enhancer", "Velora Enhancer", 2, 2},
    {"urn:velora:enhancer-mono", "Velora Enhancer (mono)", 1, 4},
}};

}  // namespace

std::span<const PluginVariant> PluginVariants() { return kVariants; }

// Compares the URI text rather than the pointer, so a host's own copy of the string still finds
// its variant.
const PluginVariant* FindPluginVariant(const char* uri) {
    for (const PluginVariant& variant : kVariants) {
        if (std::string_view(variant.uri) == uri) return &variant;
    }
    return nullptr;
}

std::string AudioPortSymbol(const PluginVariant& variant, bool output, int32_t channel) {
    const std::string direction = output ? "out" : "in";
    if (variant.channels == 1) return direction;
    return direction + (channel == 0 ? "_l" : "_r");
}

std::string AudioPortName(const PluginVariant& variant, bool output, int32_t channel) {
    if (variant.channels == 1) return output ? "Out" : "In";
    return std::string(channel == 0 ? "Left" : "Right") + (output ? " out" : " in");
}

// For example, the stereo variant's input group is "urn:velora:enhancer:group:in".
std::string PortGroupUri(const PluginVariant& variant, std::string_view group) {
    return std::string(variant.uri) + ":group:" + std::string(group);
}

std::string PageGroupSymbol(std::string_view page) {
    std::string symbol(page);
    for (char& c : symbol) c = AsciiLower(c);
    return symbol;
}
