// Velora.clap through the CLAP headers DPF ships: one plug-in instance, activated for the
// largest block, parameter changes sent as events at the start of the next block.

#include <clap/entry.h>
#include <clap/ext/latency.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/plugin-factory.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "plugin_under_test.h"

namespace {

// The plug-in tells its host when its latency changes; this host asks for it when it renders.
const clap_host_latency kHostLatency = {[](const clap_host*) {}};

// Wraps a CLAP build of the plug-in as a PluginUnderTest. The constructor loads the library's
// clap_entry, creates the factory's single plug-in with a minimal host that answers only the
// latency extension, fetches the params, latency and state extensions, and activates at
// kHostSampleRate with maxBlock as the largest block. Set only queues a parameter-value event in
// changes_. Process hands that queue to the plug-in as the block's input events and then clears
// it, so a value takes effect from the next block. State moves through stream callbacks whose ctx
// points at a byte vector.
const void* HostExtension(const clap_host*, const char* id) {
    return std::string_view(id) == CLAP_EXT_LATENCY ? &kHostLatency : nullptr;
}

// The host's request_restart, request_process and request_callback do nothing, because this host
// renders only when a test calls Process.
const clap_host kHost = {CLAP_VERSION, nullptr, "velora-tests", "", "", "1", HostExtension,
                         [](const clap_host*) {}, [](const clap_host*) {}, [](const clap_host*) {}};

class ClapPlugin final : public PluginUnderTest {
public:
    ClapPlugin(const std::string& library, uint32_t maxBlock) {
        entry_ = static_cast<const clap_plugin_entry*>(LibraryFunction(library, "clap_entry"));
        // The entry must be initialised before get_factory is called, and it is given the
        // library's path.
        if (!entry_->init(library.c_str())) throw std::runtime_error("clap_entry.init failed");
        const auto* factory = static_cast<const clap_plugin_factory*>(entry_->get_factory(CLAP_PLUGIN_FACTORY_ID));
        // Exactly one plug-in is accepted, and the first descriptor's id is the one created.
        if (factory == nullptr || factory->get_plugin_count(factory) != 1) throw std::runtime_error("not one CLAP plug-in");
        plugin_ = factory->create_plugin(factory, &kHost, factory->get_plugin_descriptor(factory, 0)->id);
        if (plugin_ == nullptr || !plugin_->init(plugin_)) throw std::runtime_error("the CLAP plug-in does not start");
        params_ = static_cast<const clap_plugin_params*>(plugin_->get_extension(plugin_, CLAP_EXT_PARAMS));
        latency_ = static_cast<const clap_plugin_latency*>(plugin_->get_extension(plugin_, CLAP_EXT_LATENCY));
        state_ = static_cast<const clap_plugin_state*>(plugin_->get_extension(plugin_, CLAP_EXT_STATE));
        if (params_ == nullptr || latency_ == nullptr || state_ == nullptr) throw std::runtime_error("a CLAP extension is missing");
        // The plug-in is activated for blocks of 1 to maxBlock frames, and start_processing must
        // succeed before any process call.
        if (!plugin_->activate(plugin_, kHostSampleRate, 1, maxBlock) || !plugin_->start_processing(plugin_)) {
            throw std::runtime_error("the CLAP plug-in does not activate");
        }
    }
    // Undoes the constructor in reverse order; the entry is deinitialised last, after the plug-in
    // it produced is destroyed.
    ~ClapPlugin() override {
        plugin_->stop_processing(plugin_);
        plugin_->deactivate(plugin_);
        plugin_->destroy(plugin_);
        entry_->deinit();
    }

    uint32_t Latency() override { return latency_->get(plugin_); }
    uint32_t ParameterCount() override { return params_->count(plugin_); }
    // Scans every parameter's info for the bypass flag; Render calls this on each bypass switch,
    // so the scan repeats rather than being cached.
    uint32_t BypassIndex() override {
        for (uint32_t index = 0; index < ParameterCount(); ++index) {
            if (Info(index).flags & CLAP_PARAM_IS_BYPASS) return index;
        }
        throw std::runtime_error("no CLAP parameter is the bypass");
    }
    double Get(uint32_t index) override {
        double value = 0;
        if (!params_->get_value(plugin_, Info(index).id, &value)) throw std::runtime_error("get_value failed");
        return value;
    }
    // Time 0 places the event at the first frame of the next block; -1 in the note, port, channel
    // and key fields matches any of them.
    void Set(uint32_t index, double value) override {
        clap_event_param_value event{};
        event.header = {sizeof(event), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0};
        event.param_id = Info(index).id;
        event.note_id = event.port_index = event.channel = event.key = -1;
        event.value = value;
        changes_.push_back(event);
    }
    void Process(float* const in[2], float* const out[2], uint32_t frames) override {
        // clap_audio_buffer takes non-const channel pointers, hence the cast; there is one stereo
        // port each way with no latency or constant-channel flags.
        clap_audio_buffer input{const_cast<float**>(in), nullptr, 2, 0, 0};
        clap_audio_buffer output{const_cast<float**>(out), nullptr, 2, 0, 0};
        const clap_input_events events{
            &changes_, [](const clap_input_events* list) { return static_cast<uint32_t>(Changes(list).size()); },
            [](const clap_input_events* list, uint32_t index) -> const clap_event_header* { return &Changes(list)[index].header; }};
        const clap_output_events ignored{nullptr, [](const clap_output_events*, const clap_event_header*) { return true; }};
        // steady_ is passed as the steady time, there is no transport, and the plug-in's output
        // events are accepted and dropped.
        const clap_process process{steady_, frames, nullptr, &input, &output, 1, 1, &events, &ignored};
        if (plugin_->process(plugin_, &process) == CLAP_PROCESS_ERROR) throw std::runtime_error("process failed");
        steady_ += frames;
        // Clearing after process sends each queued change exactly once.
        changes_.clear();
    }
    void Reset() override { plugin_->reset(plugin_); }
    std::vector<char> SaveState() override {
        std::vector<char> state;
        // Appends every byte offered to the vector in ctx and reports the full size as written.
        const clap_ostream stream{&state, [](const clap_ostream* s, const void* data, uint64_t size) -> int64_t {
            auto* bytes = static_cast<const char*>(data);
            static_cast<std::vector<char>*>(s->ctx)->insert(static_cast<std::vector<char>*>(s->ctx)->end(), bytes, bytes + size);
            return static_cast<int64_t>(size);
        }};
        if (!state_->save(plugin_, &stream)) throw std::runtime_error("state save failed");
        return state;
    }
    void LoadState(const std::vector<char>& state) override {
        // Pairs the saved bytes with a read offset that advances across reads.
        std::pair<const std::vector<char>*, size_t> reader{&state, 0};
        const clap_istream stream{&reader, [](const clap_istream* s, void* data, uint64_t size) -> int64_t {
            auto& [bytes, at] = *static_cast<std::pair<const std::vector<char>*, size_t>*>(s->ctx);
            // Reads at most what remains. For example, with 10 bytes, an offset of 8 and a request
            // for 4, count is 2; after that each read returns 0, the end of the stream.
            const size_t count = std::min<size_t>(size, bytes->size() - at);
            std::copy_n(bytes->data() + at, count, static_cast<char*>(data));
            at += count;
            return static_cast<int64_t>(count);
        }};
        if (!state_->load(plugin_, &stream)) throw std::runtime_error("state load failed");
    }

private:
    static std::vector<clap_event_param_value>& Changes(const clap_input_events* list) {
        return *static_cast<std::vector<clap_event_param_value>*>(list->ctx);
    }
    // Looks up the info by index on every call; the returned id, not the index, is what get_value
    // and events use.
    clap_param_info Info(uint32_t index) {
        clap_param_info info{};
        if (!params_->get_info(plugin_, index, &info)) throw std::runtime_error("no CLAP parameter " + std::to_string(index));
        return info;
    }

    const clap_plugin_entry* entry_ = nullptr;
    const clap_plugin* plugin_ = nullptr;
    const clap_plugin_params* params_ = nullptr;
    const clap_plugin_latency* latency_ = nullptr;
    const clap_plugin_state* state_ = nullptr;
    // Changes queued by Set since the last Process.
    std::vector<clap_event_param_value> changes_;
    // Frames processed so far, used as each block's steady time.
    int64_t steady_ = 0;
};

}  // namespace

std::unique_ptr<PluginUnderTest> OpenClap(const std::string& library, uint32_t maxBlock) {
    return std::make_unique<ClapPlugin>(library, maxBlock);
}
