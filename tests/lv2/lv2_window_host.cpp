// Opens the X11 UI lilv finds for the stereo velora.lv2 (on LV2_PATH) as a window of its own, with
// the plug-in's instance handed over, drives it for about SECONDS, for the first half of them playing
// a 441 Hz sine through the plug-in, and says what the window handed the host, in
// velora-clap-window's words. Usage: velora-lv2-window URI SECONDS

#include <dlfcn.h>
#include <lilv/lilv.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "lv2/plugin_ports.h"

// The ports of the "Bass" knob's input (bassout) and of the Bass page's "X2" and "Soft".
const uint32_t kBassOut = FirstControlPort(PluginVariants()[0]) + 7, kX2 = kBassOut + 9, kSoft = kBassOut + 10;
static float ports[64], written[64];  // the control ports, and what the window wrote to each
static int begun, ended;              // the window's gestures

static void Write(LV2UI_Controller, uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
    if (format == 0 && size == 4 && port < 64) written[port] = ports[port] = *static_cast<const float*>(buffer);
}

static int Fail(const char* what) { return std::fprintf(stderr, "velora-lv2-window: %s\n", what), 1; }

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: velora-lv2-window PLUGIN_URI SECONDS");
    LilvWorld* world = lilv_world_new();
    lilv_world_load_all(world);
    const LilvPlugin* plugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world), lilv_new_uri(world, argv[1]));
    const LilvUI* window = nullptr;
    LilvUIs* uis = plugin != nullptr ? lilv_plugin_get_uis(plugin) : nullptr;
    LILV_FOREACH (uis, i, uis) {
        if (lilv_ui_is_a(lilv_uis_get(uis, i), lilv_new_uri(world, LV2_UI__X11UI))) window = lilv_uis_get(uis, i);
    }
    if (window == nullptr) return Fail("the plug-in has no X11 UI");
    char* binary = lilv_file_uri_parse(lilv_node_as_uri(lilv_ui_get_binary_uri(window)), nullptr);
    char* bundle = lilv_file_uri_parse(lilv_node_as_uri(lilv_ui_get_bundle_uri(window)), nullptr);
    void* library = dlopen(binary, RTLD_NOW);
    auto* entry = library ? reinterpret_cast<LV2UI_DescriptorFunction>(dlsym(library, "lv2ui_descriptor")) : nullptr;
    const LV2UI_Descriptor* ui = entry != nullptr ? entry(0) : nullptr;
    if (ui == nullptr) return Fail("the UI's binary does not load");
    LilvInstance* instance = lilv_plugin_instantiate(plugin, 44100, nullptr);
    lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, ports);
    static float audio[4][512];
    for (uint32_t port = 0; port < lilv_plugin_get_num_ports(plugin); ++port)
        lilv_instance_connect_port(instance, port, port < 4 ? audio[port] : &ports[port]);
    lilv_instance_activate(instance);
    LV2UI_Touch touch = {nullptr, [](LV2UI_Feature_Handle, uint32_t, bool grabbed) { ++(grabbed ? begun : ended); }};
    const LV2_Feature access = {LV2_INSTANCE_ACCESS_URI, lilv_instance_get_handle(instance)};
    const LV2_Feature touching = {LV2_UI__touch, &touch};
    const LV2_Feature* features[] = {&access, &touching, nullptr};
    LV2UI_Widget widget = nullptr;
    LV2UI_Handle handle = ui->instantiate(ui, argv[1], bundle, Write, nullptr, &widget, features);
    const auto* idle = static_cast<const LV2UI_Idle_Interface*>(ui->extension_data(LV2_UI__idleInterface));
    const auto* show = static_cast<const LV2UI_Show_Interface*>(ui->extension_data(LV2_UI__showInterface));
    if (handle == nullptr || idle == nullptr || show == nullptr || show->show(handle) != 0) return Fail("no window");
    // The host turns the "Bass" knob's port to 0, as an automation would; the window must follow.
    ports[kBassOut] = 0;
    ui->port_event(handle, kBassOut, sizeof(float), 0, &ports[kBassOut]);
    const int ticks = static_cast<int>(std::atof(argv[2]) * 60);
    // Each output channel's lowest and highest sample in the last block and in the one before.
    long last[2][2] = {}, before[2][2] = {};
    for (int tick = 0; tick < ticks; ++tick) {
        if (tick < ticks / 2) {
            for (int frame = 0; frame < 512; ++frame)
                audio[0][frame] = audio[1][frame] = static_cast<float>(0.5 * std::sin(M_PI * (512 * tick + frame) / 50));
            lilv_instance_run(instance, 512);
            std::memcpy(before, last, sizeof last);
            for (int channel = 0; channel < 2; ++channel) {
                const auto [low, high] = std::minmax_element(audio[2 + channel], audio[2 + channel] + 512);
                last[channel][0] = std::lrint(*low * 32768);
                last[channel][1] = std::lrint(*high * 32768);
            }
        } else if (tick == ticks / 2) {
            // Half way through the audio stops, and the scope's picture stands still on the frames
            // just before the last block.
            std::printf("audio stopped; the block before the last spans %ld..%ld and %ld..%ld\n", before[0][0],
                        before[0][1], before[1][0], before[1][1]);
            std::fflush(stdout);
        }
        if (idle->idle(handle) != 0) return Fail("the window closed");
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::printf("gestures begun %d, ended %d; X2 %g, Soft %g\n", begun, ended, written[kX2], written[kSoft]);
    ui->cleanup(handle);
    lilv_instance_free(instance);
    return 0;
}
