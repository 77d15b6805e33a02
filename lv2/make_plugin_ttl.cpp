// velora-lv2-ttl: writes the bundle's description files, manifest.ttl, velora.ttl and
// presets.ttl, from the table of engine inputs and the factory preset files, so that the table
// and the preset files stay the one place that names them. With the window's library, the
// manifest names it as both variants' UI.
//
//   velora-lv2-ttl BUNDLE_FOLDER BINARY_NAME PRESET_FOLDER [WINDOW_BINARY_NAME]

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "lv2/plugin_ports.h"
#include "lv2/preset_folder.h"
#include "lv2/window_link.h"

namespace {

// Every Turtle file this tool writes, except the window's part, starts with these prefixes. The
// window's statements and the preset statements appended to the manifest may therefore use lv2:,
// pset: and rdfs: without declaring them again.
const char* const kPrefixes =
    "@prefix doap: <http://usefulinc.com/ns/doap#> .\n"
    "@prefix foaf: <http://xmlns.com/foaf/0.1/> .\n"
    "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
    "@prefix pg: <http://lv2plug.in/ns/ext/port-groups#> .\n"
    "@prefix pset: <http://lv2plug.in/ns/ext/presets#> .\n"
    "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n"
    "@prefix units: <http://lv2plug.in/ns/extensions/units#> .\n"
    "\n";

// Both variants point at this one subject through lv2:project, and Project() writes it once near
// the top of velora.ttl.
constexpr char kProjectUri[] = "urn:velora:project";

// The terms of the project and of each plug-in, as hosts show them beside its name.
const char* const kLicence = "    doap:license <http://opensource.org/licenses/MIT> ;\n";

// Hosts pick the higher of two installed copies by these. An even minor version marks a
// release: version MAJOR.MINOR of the project is minor version 2 × MAJOR, micro version MINOR.
constexpr int32_t kLv2MinorVersion = 2 * VELORA_VERSION_MAJOR;
// For example, a project version 3.4 is written as lv2:minorVersion 6 and lv2:microVersion 4.
constexpr int32_t kLv2MicroVersion = VELORA_VERSION_MINOR;

// The window pages that show the engine inputs, in the table's order.
std::vector<std::string> Pages() {
    // Each page is kept once, at the place of its first input, so inputs on pages A, B, A give the
    // list A, B.
    std::vector<std::string> pages;
    for (const EngineInputInfo& input : EngineInputTable()) {
        if (std::find(pages.begin(), pages.end(), input.page) == pages.end()) pages.emplace_back(input.page);
    }
    return pages;
}

// A symbol is a C identifier; the names must be told apart in a host's list.
bool IsSymbol(const std::string& symbol) {
    // An empty string or a leading digit fails at once. Then each byte must be an ASCII letter,
    // digit or underscore, so "gain_2" passes while "2gain" and "gain-db" fail.
    if (symbol.empty() || std::isdigit(static_cast<unsigned char>(symbol[0]))) return false;
    for (const char c : symbol) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Both variants name the same binary and send hosts to velora.ttl for their ports. The preset
// statements that follow rely on the prefixes written at the top.
std::string Manifest(const std::string& binaryName, const std::vector<Lv2Preset>& presets) {
    std::ostringstream text;
    text << kPrefixes;
    for (const PluginVariant& variant : PluginVariants()) {
        text << "<" << variant.uri << ">\n"
             << "    a lv2:Plugin ;\n"
             << "    lv2:binary <" << binaryName << "> ;\n"
             << "    rdfs:seeAlso <velora.ttl> .\n\n";
    }
    // Only the statements are appended, because kPrefixes above has already declared the prefixes
    // they use.
    text << PresetManifestStatements(presets);
    return text.str();
}

// The window: an X11 UI that the host idles, embeds when it can and shows otherwise. It reads the
// oscilloscope from the plug-in's instance when the host hands it over.
std::string WindowManifest(const std::string& windowBinaryName) {
    // Only ui: is declared here; the lv2: terms rely on the manifest text this is appended to, so
    // this text cannot stand as a file of its own.
    std::ostringstream text;
    text << "@prefix ui: <http://lv2plug.in/ns/extensions/ui#> .\n\n"
         << "<" << kWindowUri << ">\n"
         << "    a ui:X11UI ;\n"
         << "    ui:binary <" << windowBinaryName << "> ;\n"
         << "    lv2:requiredFeature ui:idleInterface ;\n"
         << "    lv2:optionalFeature ui:parent, ui:touch, ui:noUserResize,\n"
         << "        <http://lv2plug.in/ns/ext/instance-access> ;\n"
         << "    lv2:extensionData ui:idleInterface, ui:showInterface .\n\n";
    // The stereo and the mono variant are both given the same window.
    for (const PluginVariant& variant : PluginVariants()) {
        text << "<" << variant.uri << "> ui:ui <" << kWindowUri << "> .\n";
    }
    return text.str();
}

// Written once, after the prefixes and ahead of every variant's description.
std::string Project() {
    std::ostringstream text;
    text << "<" << kProjectUri << ">\n"
         << "    a doap:Project ;\n"
         << kLicence
         << "    doap:maintainer [\n"
         << "        a foaf:Person ;\n"
         << "        foaf:name \"The Velora developers\"\n"
         << "    ] ;\n"
         << "    doap:name \"Velora\" .\n\n";
    return text.str();
}

// The audio groups, one input and one output, and a group per window page.
void PortGroups(std::ostringstream& text, const PluginVariant& variant) {
    // Both audio groups take the variant's channel layout, and the output group's pg:source points
    // back at the input group.
    const char* const kind = variant.channels == 2 ? "pg:StereoGroup" : "pg:MonoGroup";
    text << "<" << PortGroupUri(variant, "in") << ">\n"
         << "    a pg:InputGroup, " << kind << " ;\n"
         << "    lv2:symbol \"in\" ;\n"
         << "    rdfs:label \"Input\" .\n\n"
         << "<" << PortGroupUri(variant, "out") << ">\n"
         << "    a pg:OutputGroup, " << kind << " ;\n"
         << "    lv2:symbol \"out\" ;\n"
         << "    rdfs:label \"Output\" ;\n"
         << "    pg:source <" << PortGroupUri(variant, "in") << "> .\n\n";
    // Each page gets its own group, with the lower-cased page name as its symbol; a page named
    // "Bass" gives "urn:velora:enhancer:group:bass" in the stereo variant.
    for (const std::string& page : Pages()) {
        const std::string symbol = PageGroupSymbol(page);
        text << "<" << PortGroupUri(variant, symbol) << ">\n"
             << "    a pg:Group ;\n"
             << "    lv2:symbol \"" << symbol << "\" ;\n"
             << "    rdfs:label \"" << page << "\" .\n\n";
    }
}

// Mono's single channel is the centre; in stereo, channel 0 is left and any other channel is
// right.
const char* ChannelDesignation(const PluginVariant& variant, int32_t channel) {
    if (variant.channels == 1) return "pg:center";
    return channel == 0 ? "pg:left" : "pg:right";
}

// Writes one lv2:port block per channel, using the same index helpers ConnectPort uses. Stereo
// gets inputs 0 and 1 and outputs 2 and 3; mono gets input 0 and output 1.
void AudioPorts(std::ostringstream& text, const PluginVariant& variant, bool output) {
    for (int32_t channel = 0; channel < variant.channels; ++channel) {
        text << "    lv2:port [\n"
             << "        a lv2:AudioPort, " << (output ? "lv2:OutputPort" : "lv2:InputPort") << " ;\n"
             << "        lv2:index " << (output ? AudioOutputPort(variant, channel) : AudioInputPort(channel))
             << " ;\n"
             << "        lv2:symbol \"" << AudioPortSymbol(variant, output, channel) << "\" ;\n"
             << "        lv2:name \"" << AudioPortName(variant, output, channel) << "\" ;\n"
             << "        pg:group <" << PortGroupUri(variant, output ? "out" : "in") << "> ;\n"
             << "        lv2:designation " << ChannelDesignation(variant, channel) << "\n"
             << "    ] ;\n";
    }
}

// The port groups come before the plug-in subject. The port list then runs audio inputs, audio
// outputs, latency, clip meter, one control per table entry and the enabled switch; entries are
// joined by " , " and closed by " ." after the last.
std::string PluginDescription(const PluginVariant& variant) {
    std::ostringstream text;
    PortGroups(text, variant);
    text << "<" << variant.uri << ">\n"
         << "    a lv2:Plugin, lv2:DynamicsPlugin ;\n"
         << "    doap:name \"" << variant.name << "\" ;\n"
         << "    rdfs:comment \"Thickens the bass and widens and brightens the music. A bass channel and a "
            "music channel, each with its own automatic gain control and look-ahead compressor, are mixed "
            "and limited to the 16-bit range; the output comes "
         << kLatencyFrames << " frames late"
         << (variant.channels == 1 ? ". This variant processes one channel." : ".") << "\" ;\n"
         << "    lv2:project <" << kProjectUri << "> ;\n"
         << kLicence
         << "    lv2:minorVersion " << kLv2MinorVersion << " ;\n"
         << "    lv2:microVersion " << kLv2MicroVersion << " ;\n"
         << "    lv2:optionalFeature lv2:hardRTCapable ;\n"
         << "    pg:mainInput <" << PortGroupUri(variant, "in") << "> ;\n"
         << "    pg:mainOutput <" << PortGroupUri(variant, "out") << "> ;\n";
    // Inputs are written before outputs, and each block ends in " ;", so the latency port that
    // follows still belongs to the plug-in's statement.
    AudioPorts(text, variant, false);
    AudioPorts(text, variant, true);
    // The latency port's maximum equals the fixed latency Run reports. The clip meter's maximum
    // gets ".0" appended so hosts read a float, giving 2.0 in stereo and 4.0 in mono.
    text << "    lv2:port [\n"
         << "        a lv2:ControlPort, lv2:OutputPort ;\n"
         << "        lv2:index " << LatencyPort(variant) << " ;\n"
         << "        lv2:symbol \"latency\" ;\n"
         << "        lv2:name \"Latency\" ;\n"
         << "        lv2:designation lv2:latency ;\n"
         << "        lv2:portProperty lv2:reportsLatency, lv2:integer ;\n"
         << "        lv2:minimum 0 ;\n"
         << "        lv2:maximum " << kLatencyFrames << " ;\n"
         << "        units:unit units:frame\n"
         << "    ] , [\n"
         << "        a lv2:ControlPort, lv2:OutputPort ;\n"
         << "        lv2:index " << ClipLevelPort(variant) << " ;\n"
         << "        lv2:symbol \"clip\" ;\n"
         << "        lv2:name \"Clip level\" ;\n"
         << "        lv2:minimum 0.0 ;\n"
         << "        lv2:maximum " << variant.clipLevelMaximum << ".0\n"
         << "    ]";
    // Indices count up from FirstControlPort in table order, the same order ConnectPort maps back
    // through controls[index - FirstControlPort]. The first control is port 6 in stereo and port 4
    // in mono.
    int32_t index = FirstControlPort(variant);
    // Each engine input gets the range 0 to its maximum and its page's group. It is marked toggled
    // when it is a switch and integer otherwise.
    for (const EngineInputInfo& input : EngineInputTable()) {
        text << " , [\n"
             << "        a lv2:ControlPort, lv2:InputPort ;\n"
             << "        lv2:index " << index++ << " ;\n"
             << "        lv2:symbol \"" << ControlPortSymbol(input) << "\" ;\n"
             << "        lv2:name \"" << ControlPortName(input) << "\" ;\n"
             << "        lv2:default " << input.defaultValue << " ;\n"
             << "        lv2:minimum 0 ;\n"
             << "        lv2:maximum " << input.maximum << " ;\n"
             << "        lv2:portProperty " << (input.IsSwitch() ? "lv2:toggled" : "lv2:integer") << " ;\n"
             << "        pg:group <" << PortGroupUri(variant, PageGroupSymbol(input.page)) << ">\n"
             << "    ]";
    }
    // The switch sits at FirstControlPort plus the table's size. It carries lv2:designation
    // lv2:enabled so hosts can use it as their bypass, and its default of 1 leaves processing on.
    text << " , [\n"
         << "        a lv2:ControlPort, lv2:InputPort ;\n"
         << "        lv2:index " << EnabledPort(variant) << " ;\n"
         << "        lv2:symbol \"" << kEnabledPortSymbol << "\" ;\n"
         << "        lv2:name \"Enabled\" ;\n"
         << "        lv2:default 1 ;\n"
         << "        lv2:minimum 0 ;\n"
         << "        lv2:maximum 1 ;\n"
         << "        lv2:designation lv2:enabled ;\n"
         << "        lv2:portProperty lv2:toggled\n"
         << "    ] .\n\n";
    return text.str();
}

// Closing before the check lets a failure to open, write or flush show in the stream state.
// Truncation replaces any older file, and binary mode writes the text byte for byte.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) std::fprintf(stderr, "velora-lv2-ttl: cannot write '%s'\n", path.c_str());
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2 and writes nothing; every other failure exits with 1.
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: velora-lv2-ttl BUNDLE_FOLDER BINARY_NAME PRESET_FOLDER [WINDOW_BINARY_NAME]\n");
        return 2;
    }
    // All control symbols and names are checked before any file is written. An entry that is not a
    // valid symbol, or repeats another's symbol or name, stops the tool and leaves the bundle
    // untouched.
    std::set<std::string> symbols, names;
    for (const EngineInputInfo& input : EngineInputTable()) {
        const std::string symbol = ControlPortSymbol(input);
        // The name is only inserted once the symbol has passed both tests, by the short-circuit of
        // ||.
        if (!IsSymbol(symbol) || !symbols.insert(symbol).second || !names.insert(ControlPortName(input)).second) {
            std::fprintf(stderr, "velora-lv2-ttl: the port of '%s' needs a unique symbol and name\n", input.key);
            return 1;
        }
    }
    std::vector<Lv2Preset> presets;
    try {
        // These are read as factory presets, so their URIs use ":preset:". A folder that cannot be
        // read, an unreadable file or an empty folder ends here, before anything is written.
        presets = ReadPresetFolder(argv[3], PresetOrigin::Factory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velora-lv2-ttl: %s\n", error.what());
        return 1;
    }
    std::string description = kPrefixes + Project();
    // The variants are described in the order PluginVariants gives, stereo first and then mono.
    for (const PluginVariant& variant : PluginVariants()) description += PluginDescription(variant);
    const std::string folder = argv[1];
    std::string manifest = Manifest(argv[2], presets);
    // The window is named only when a fifth argument gives its library.
    if (argc == 5) manifest += WindowManifest(argv[4]);
    // The files are written in this order, and && stops at the first failure, so a failed manifest
    // leaves the other two unwritten. The exit code is 0 only when all three succeed.
    return WriteFile(folder + "/manifest.ttl", manifest) &&
                   WriteFile(folder + "/velora.ttl", description) &&
                   WriteFile(folder + "/" + kPresetDescriptionFile, PresetDescriptions(presets))
               ? 0
               : 1;
}
