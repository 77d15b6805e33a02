/*
 * Runs one LV2 plug-in under lilv for the tests. It loads the requested bundles and finds the
 * plug-in, then builds a control value per port from the port defaults, an optional preset and the
 * explicit values, in that order. The plug-in is instantiated with a URID map as its only feature.
 * Each audio port gets a buffer of one block, while each control port points into the controls
 * vector, so values written there between runs reach the plug-in and what it writes back is read
 * after each run. World owns every node created along the way.
 */
#include "lv2_test_host.h"

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/urid/urid.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Hands out URIDs in first-seen order, starting at 1; a URI asked for again gets the id it already
// has.
class UridMap {
public:
    UridMap() {
        map_.handle = this;
        map_.map = Map;
    }
    LV2_URID_Map* Feature() { return &map_; }
    LV2_URID Find(const char* uri) { return Map(this, uri); }

private:
    static LV2_URID Map(LV2_URID_Map_Handle handle, const char* uri) {
        auto& uris = static_cast<UridMap*>(handle)->uris_;
        // The size is taken before the insert, so the first URI gets 1 and the second gets 2. If
        // the URI is already present, emplace keeps the old entry and returns it.
        return uris.emplace(uri, static_cast<LV2_URID>(uris.size() + 1)).first->second;
    }
    LV2_URID_Map map_{};
    std::map<std::string, LV2_URID> uris_;
};

struct World {
    LilvWorld* world = lilv_world_new();
    // The nodes are freed first, while the world they belong to still exists.
    ~World() {
        nodes.clear();
        lilv_world_free(world);
    }
    // Takes ownership and returns the same pointer, so a node can be created inline inside a lilv
    // call.
    LilvNode* Node(LilvNode* node) {
        nodes.emplace_back(node, lilv_node_free);
        return node;
    }
    std::vector<std::unique_ptr<LilvNode, void (*)(LilvNode*)>> nodes;
};

struct PresetTarget {
    const LilvPlugin* plugin;
    World* world;
    UridMap* urids;
    std::vector<float>* controls;
};

// Callback for lilv_state_emit_port_values. It turns a Float, Double or Int atom into a float and
// stores it at the port's index. An unknown symbol, any other type or a size that does not match
// the type throws.
void SetPresetValue(const char* symbol, void* target, const void* value, uint32_t size, uint32_t type) {
    auto& preset = *static_cast<PresetTarget*>(target);
    const LilvPort* port =
        lilv_plugin_get_port_by_symbol(preset.plugin, preset.world->Node(lilv_new_string(preset.world->world, symbol)));
    if (port == nullptr) throw std::runtime_error(std::string("preset names an unknown port ") + symbol);
    float number = 0;
    if (type == preset.urids->Find(LV2_ATOM__Float) && size == sizeof(float)) {
        std::memcpy(&number, value, sizeof number);
    } else if (type == preset.urids->Find(LV2_ATOM__Double) && size == sizeof(double)) {
        double wide = 0;
        std::memcpy(&wide, value, sizeof wide);
        number = static_cast<float>(wide);
    } else if (type == preset.urids->Find(LV2_ATOM__Int) && size == sizeof(int32_t)) {
        int32_t whole = 0;
        std::memcpy(&whole, value, sizeof whole);
        number = static_cast<float>(whole);
    } else {
        throw std::runtime_error(std::string("preset value of unexpected type for ") + symbol);
    }
    (*preset.controls)[lilv_port_get_index(preset.plugin, port)] = number;
}

// glibc's count of in-use bytes, ordinary blocks plus mmapped ones.
size_t HeapBytes() {
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

Lv2Render RenderWithLilv(const Lv2RenderRequest& request, const std::vector<float>& samples) {
    World world;
    LilvWorld* lilv = world.world;
    for (const std::string& folder : request.bundleFolders) {
        lilv_world_load_bundle(lilv, world.Node(lilv_new_file_uri(lilv, nullptr, (folder + "/").c_str())));
    }
    const LilvPlugin* plugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(lilv),
                                                       world.Node(lilv_new_uri(lilv, request.pluginUri.c_str())));
    if (plugin == nullptr) throw std::runtime_error("plug-in not found: " + request.pluginUri);

    const uint32_t portCount = lilv_plugin_get_num_ports(plugin);
    std::vector<float> controls(portCount), minimum(portCount), maximum(portCount);
    // Only the defaults go on into controls; a port with no default keeps whatever lilv writes
    // there.
    lilv_plugin_get_port_ranges_float(plugin, minimum.data(), maximum.data(), controls.data());
    UridMap urids;
    // The preset is applied before request.values, so explicit values override it.
    if (!request.presetUri.empty()) {
        LilvNode* preset = world.Node(lilv_new_uri(lilv, request.presetUri.c_str()));
        lilv_world_load_resource(lilv, preset);
        LilvState* state = lilv_state_new_from_world(lilv, urids.Feature(), preset);
        if (state == nullptr) throw std::runtime_error("preset not found: " + request.presetUri);
        PresetTarget target{plugin, &world, &urids, &controls};
        lilv_state_emit_port_values(state, SetPresetValue, &target);
        lilv_state_free(state);
    }
    auto setValues = [&](const PortValues& values) {
        for (const auto& [symbol, value] : values) {
            const LilvPort* port =
                lilv_plugin_get_port_by_symbol(plugin, world.Node(lilv_new_string(lilv, symbol.c_str())));
            if (port == nullptr) throw std::runtime_error("unknown port " + symbol);
            controls[lilv_port_get_index(plugin, port)] = value;
        }
    };
    setValues(request.values);

    const LV2_Feature mapFeature{LV2_URID__map, urids.Feature()};
    const LV2_Feature* features[] = {&mapFeature, nullptr};
    Lv2Render render;
    const size_t heapBefore = HeapBytes();
    LilvInstance* instance = lilv_plugin_instantiate(plugin, request.sampleRate, features);
    // The difference counts everything allocated during the call, not only the instance itself.
    render.instanceBytes = HeapBytes() - heapBefore;
    // A plug-in that fails to instantiate gives a render with instantiated false and no samples.
    if (instance == nullptr) return render;
    render.instantiated = true;

    // One buffer per audio port, in port order; inputs and outputs told apart by their class.
    LilvNode* audioClass = world.Node(lilv_new_uri(lilv, LILV_URI_AUDIO_PORT));
    LilvNode* inputClass = world.Node(lilv_new_uri(lilv, LILV_URI_INPUT_PORT));
    std::vector<std::vector<float>> buffers(portCount);
    std::vector<uint32_t> inputs, outputs;
    for (uint32_t index = 0; index < portCount; ++index) {
        const LilvPort* port = lilv_plugin_get_port_by_index(plugin, index);
        if (lilv_port_is_a(plugin, port, audioClass)) {
            buffers[index].resize(request.blockFrames);
            lilv_instance_connect_port(instance, index, buffers[index].data());
            (lilv_port_is_a(plugin, port, inputClass) ? inputs : outputs).push_back(index);
        } else {
            // The plug-in keeps this pointer, so controls must not be resized from here on.
            lilv_instance_connect_port(instance, index, &controls[index]);
        }
    }
    const int32_t channels = request.channels;
    // The check runs after ports are connected but before activation; throwing here leaves the
    // instance unfreed.
    if (inputs.size() != static_cast<size_t>(channels) || outputs.size() != static_cast<size_t>(channels)) {
        throw std::runtime_error("the plug-in's audio ports do not match the channels");
    }
    const uint32_t latencyPort = lilv_plugin_get_latency_port_index(plugin);
    const LilvPort* clipPort = lilv_plugin_get_port_by_symbol(plugin, world.Node(lilv_new_string(lilv, "clip")));

    lilv_instance_activate(instance);
    // Integer division drops a trailing partial frame. For example, 7 samples over 2 channels give
    // 3 frames.
    const size_t frames = samples.size() / channels;
    render.samples.resize(samples.size());
    // The last block may be shorter. For example, 1000 frames in blocks of 576 run as 576 and then
    // 424.
    for (size_t done = 0; done < frames; done += request.blockFrames) {
        const size_t count = std::min<size_t>(request.blockFrames, frames - done);
        for (const auto& [frame, values] : request.changes) {
            // A change applies only when its frame is exactly a block's start; any other frame is
            // never applied.
            if (frame == done) setValues(values);
        }
        // 0 means off, so no restart can be asked for at frame 0.
        if (request.restartAt != 0 && request.restartAt == done) {
            lilv_instance_deactivate(instance);
            lilv_instance_activate(instance);
        }
        if (request.emptyRuns) lilv_instance_run(instance, 0);
        for (int32_t channel = 0; channel < channels; ++channel) {
            for (size_t frame = 0; frame < count; ++frame) {
                buffers[inputs[channel]][frame] = samples[(done + frame) * channels + channel];
            }
        }
        lilv_instance_run(instance, static_cast<uint32_t>(count));
        for (int32_t channel = 0; channel < channels; ++channel) {
            for (size_t frame = 0; frame < count; ++frame) {
                render.samples[(done + frame) * channels + channel] = buffers[outputs[channel]][frame];
            }
        }
        // The latency is read after the first run, when the plug-in has had a chance to write it.
        if (done == 0) render.latency = controls[latencyPort];
        const float clipLevel = controls[lilv_port_get_index(plugin, clipPort)];
        render.peakClipLevel = std::max(render.peakClipLevel, clipLevel);
        // Each entry is keyed by the block's end frame. For example, the first block of 576
        // records 576.
        render.clipLevels.emplace_back(done + count, clipLevel);
    }
    lilv_instance_deactivate(instance);
    lilv_instance_free(instance);
    return render;
}
