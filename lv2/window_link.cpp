/*
 * Gives the window what it needs from the plug-in side: the first control port for a plug-in URI,
 * and the engine display to read. The display comes from the instance when the host shares one,
 * and from a zero-filled silent display otherwise.
 */
#include "lv2/window_link.h"

#include <atomic>

#include "lv2/plugin_instance.h"
#include "plugin/plugin_display.h"

// Gives -1 for a URI that names no variant.
int32_t WindowFirstControlPort(const char* pluginUri) {
    const PluginVariant* variant = FindPluginVariant(pluginUri);
    return variant != nullptr ? FirstControlPort(*variant) : -1;
}

namespace {

// Without the host's instance-access there is no instance to read: the scope shows silence.
struct SilentDisplay {
    SilentDisplay() {
        display.scopeRing = ring;
        display.scopeLastPair = kPluginScopeEntries - 2;
    }
    std::atomic<int16_t> ring[kPluginScopeEntries] = {};
    EngineDisplay display;
};

}  // namespace

const EngineDisplay& PluginDisplay(const void* plugin) {
    // Constructed once, on first use, and its ring only ever holds zeros.
    static const SilentDisplay silent;
    return plugin != nullptr ? static_cast<const VeloraPlugin*>(plugin)->engine.display : silent.display;
}
