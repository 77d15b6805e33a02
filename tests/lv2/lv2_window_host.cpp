// Opens velora.lv2's window as an LV2 host does: the stereo plug-in's X11 UI, found through lilv,
// in a window of its own with the plug-in's instance handed over. For the given seconds it plays a
// 441 Hz sine through the plug-in while idling the window, then says which gestures the window
// handed it, in the words window_pages.sh reads from velora-clap-window.
// Usage: velora-lv2-window BUNDLE_FOLDER SECONDS

#include <dlfcn.h>
#include <lilv/lilv.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "lv2/plugin_ports.h"

namespace {

constexpr uint32_t kBlock = 512;
constexpr double kRate = 44100;
// The ports of the "Bass" knob's input (bassout) and of the Bass page's "X2" and "Soft".
const uint32_t kBassOut = FirstControlPort(PluginVariants()[0]) + 7;
const uint32_t kX2 = kBassOut + 9, kSoft = kBassOut + 10;

std::vector<float> written(64);  // what the window wrote to each port
int gesturesBegun = 0, gesturesEnded = 0;

void Write(LV2UI_Controller ports, uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
    if (format != 0 || size != sizeof(float) || port >= written.size()) return;
    std::memcpy(&written[port], buffer, size);
    std::memcpy(&(*static_cast<std::vector<float>*>(ports))[port], buffer, size);
}

LV2UI_Touch touch = {nullptr, [](LV2UI_Feature_Handle, uint32_t, bool grabbed) {
                         ++(grabbed ? gesturesBegun : gesturesEnded);
                     }};

int Fail(const char* what) {
    std::fprintf(stderr, "velora-lv2-window: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: velora-lv2-window BUNDLE_FOLDER SECONDS");
    LilvWorld* world = lilv_world_new();
    const std::string bundlePath = std::string(argv[1]) + "/";
    LilvNode* bundle = lilv_new_file_uri(world, nullptr, bundlePath.c_str());
    lilv_world_load_bundle(world, bundle);
    LilvNode* uri = lilv_new_uri(world, PluginVariants()[0].uri);
    LilvNode* x11 = lilv_new_uri(world, LV2_UI__X11UI);
    const LilvPlugin* plugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world), uri);
    if (plugin == nullptr) return Fail("no plug-in");
    const LilvUI* window = nullptr;
    LilvUIs* uis = lilv_plugin_get_uis(plugin);
    LILV_FOREACH (uis, i, uis) {
        if (lilv_ui_is_a(lilv_uis_get(uis, i), x11)) window = lilv_uis_get(uis, i);
    }
    if (window == nullptr) return Fail("the plug-in has no X11 UI");
    char* binary = lilv_file_uri_parse(lilv_node_as_uri(lilv_ui_get_binary_uri(window)), nullptr);
    void* library = dlopen(binary, RTLD_NOW);
    if (library == nullptr) return Fail(dlerror());
    const auto descriptors = reinterpret_cast<LV2UI_DescriptorFunction>(dlsym(library, "lv2ui_descriptor"));
    const LV2UI_Descriptor* ui = descriptors != nullptr ? descriptors(0) : nullptr;
    if (ui == nullptr || std::strcmp(ui->URI, lilv_node_as_uri(lilv_ui_get_uri(window))) != 0)
        return Fail("the UI's library does not describe it");

    LilvInstance* instance = lilv_plugin_instantiate(plugin, kRate, nullptr);
    std::vector<float> ports(lilv_plugin_get_num_ports(plugin));
    lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, ports.data());
    static float in[2][kBlock], out[2][kBlock];
    for (uint32_t port = 0; port < ports.size(); ++port)
        lilv_instance_connect_port(instance, port, port < 2 ? in[port] : port < 4 ? out[port - 2] : &ports[port]);
    lilv_instance_activate(instance);

    const LV2_Feature access = {LV2_INSTANCE_ACCESS_URI, lilv_instance_get_handle(instance)};
    const LV2_Feature touchFeature = {LV2_UI__touch, &touch};
    const LV2_Feature* features[] = {&access, &touchFeature, nullptr};
    LV2UI_Widget widget = nullptr;
    LV2UI_Handle handle = ui->instantiate(ui, PluginVariants()[0].uri, bundlePath.c_str(), Write, &ports, &widget, features);
    const auto* idle = static_cast<const LV2UI_Idle_Interface*>(ui->extension_data(LV2_UI__idleInterface));
    const auto* show = static_cast<const LV2UI_Show_Interface*>(ui->extension_data(LV2_UI__showInterface));
    if (handle == nullptr || idle == nullptr || show == nullptr || show->show(handle) != 0)
        return Fail("the window does not open");
    // The host turns the "Bass" knob's port to 0, as an automation would; the window must follow.
    ports[kBassOut] = 0;
    ui->port_event(handle, kBassOut, sizeof(float), 0, &ports[kBassOut]);

    const auto start = std::chrono::steady_clock::now();
    uint64_t played = 0;
    for (double elapsed = 0; elapsed < std::atof(argv[2]);) {
        for (; played < elapsed * kRate; played += kBlock) {
            for (uint32_t frame = 0; frame < kBlock; ++frame)
                in[0][frame] = in[1][frame] = static_cast<float>(0.5 * std::sin(2 * M_PI * 441 * (played + frame) / kRate));
            lilv_instance_run(instance, kBlock);
        }
        if (idle->idle(handle) != 0) return Fail("the window closed");
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("gestures begun %d, ended %d; X2 %g, Soft %g\n", gesturesBegun, gesturesEnded, written[kX2],
                written[kSoft]);
    ui->cleanup(handle);
    lilv_instance_deactivate(instance);
    lilv_instance_free(instance);
    lilv_free(binary);
    lilv_uis_free(uis);
    lilv_node_free(x11);
    lilv_node_free(uri);
    lilv_node_free(bundle);
    lilv_world_free(world);
    return 0;
}
