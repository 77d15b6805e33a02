// The CLAP entry: DPF's, but with a reset, which DPF leaves empty. A host resets a plug-in
// before it renders from another place and expects it to start from its power-on state then.

// DPF's entry, renamed, stays inside the library: only the entry below is exported.
#include "src/DistrhoDefines.h"
#pragma push_macro("DISTRHO_PLUGIN_EXPORT")
#undef DISTRHO_PLUGIN_EXPORT
#define DISTRHO_PLUGIN_EXPORT extern "C"
#define CLAP_EXPORT
#define clap_entry dpf_clap_entry
#include "DistrhoPluginMain.cpp"
#undef clap_entry
#pragma pop_macro("DISTRHO_PLUGIN_EXPORT")

#include <new>

#include "plugin/created_processor.h"

namespace {

// DPF's plug-in and the processor it runs. The host's pointer is this object's first member;
// DPF's own functions find their plug-in through plugin_data, which both share.
struct ResettablePlugin {
    clap_plugin_t plugin;
    const clap_plugin_t* dpf;
    VeloraProcessor* processor;
};

ResettablePlugin& Resettable(const clap_plugin_t* plugin) {
    return *reinterpret_cast<ResettablePlugin*>(const_cast<clap_plugin_t*>(plugin));
}

void CLAP_ABI Reset(const clap_plugin_t* plugin) { ResetProcessor(*Resettable(plugin).processor); }

void CLAP_ABI Destroy(const clap_plugin_t* plugin) {
    ResettablePlugin* resettable = &Resettable(plugin);
    resettable->dpf->destroy(resettable->dpf);
    delete resettable;
}

const clap_plugin_t* CLAP_ABI CreatePlugin(const clap_plugin_factory_t* factory, const clap_host_t* host,
                                           const char* pluginId) {
    // DPF's factory makes its one plug-in whatever id it is asked for.
    if (pluginId == nullptr || std::strcmp(pluginId, DISTRHO_PLUGIN_CLAP_ID) != 0) return nullptr;
    const clap_plugin_t* dpf = DISTRHO_NAMESPACE::clap_plugin_factory.create_plugin(factory, host, pluginId);
    if (dpf == nullptr) return nullptr;
    VeloraProcessor* processor = TakeCreatedProcessor();
    auto* resettable = processor != nullptr ? new (std::nothrow) ResettablePlugin{*dpf, dpf, processor} : nullptr;
    if (resettable == nullptr) {
        dpf->destroy(dpf);
        return nullptr;
    }
    resettable->plugin.reset = Reset;
    resettable->plugin.destroy = Destroy;
    return &resettable->plugin;
}

const clap_plugin_factory_t kFactory = {
    DISTRHO_NAMESPACE::clap_plugin_factory.get_plugin_count,
    DISTRHO_NAMESPACE::clap_plugin_factory.get_plugin_descriptor,
    CreatePlugin,
};

const void* CLAP_ABI GetFactory(const char* factoryId) {
    return std::strcmp(factoryId, CLAP_PLUGIN_FACTORY_ID) == 0 ? &kFactory : nullptr;
}

}  // namespace

DISTRHO_PLUGIN_EXPORT const clap_plugin_entry_t clap_entry = {
    CLAP_VERSION,
    DISTRHO_NAMESPACE::clap_plugin_entry.init,
    DISTRHO_NAMESPACE::clap_plugin_entry.deinit,
    GetFactory,
};
