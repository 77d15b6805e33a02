// Velora.vst3 through the VST3 SDK's hosting classes: the component and its controller
// connected, one stereo bus each way, parameter changes passed in the next block's queue.

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <public.sdk/source/common/memorystream.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>
#include <public.sdk/source/vst/hosting/module.h>
#include <public.sdk/source/vst/hosting/parameterchanges.h>
#include <public.sdk/source/vst/hosting/plugprovider.h>
#include <public.sdk/source/vst/hosting/processdata.h>

#include <stdexcept>

#include "plugin_under_test.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Hosts a VST3 audio effect through a PlugProvider, exposing only the visible parameters by their
// position in ids_.
class Vst3Plugin final : public PluginUnderTest {
public:
    Vst3Plugin(const std::string& library, uint32_t maxBlock) {
        std::string error;
        module_ = VST3::Hosting::Module::create(library, error);
        if (!module_) throw std::runtime_error(error);
        // The host context is installed before any provider is made and initialized, which pass it
        // on to the plug-in.
        PluginContextFactory::instance().setPluginContext(host_);
        // Each audio-effect class found replaces provider_, so the last one the factory lists is
        // the one hosted.
        for (const auto& info : module_->getFactory().classInfos()) {
            if (info.category() == kVstAudioEffectClass) provider_ = owned(new PlugProvider(module_->getFactory(), info, true));
        }
        if (!provider_ || !provider_->initialize()) throw std::runtime_error("the VST3 plug-in does not start");
        component_ = provider_->getComponentPtr();
        controller_ = provider_->getControllerPtr();
        processor_ = FUnknownPtr<IAudioProcessor>(component_);
        for (int32 i = 0; i < controller_->getParameterCount(); ++i) {
            ParameterInfo info{};
            controller_->getParameterInfo(i, info);
            // bypass_ takes the index the parameter is about to get in ids_, counted among visible
            // parameters only: with two hidden parameters before it at controller index 5, it
            // becomes 3.
            if (info.flags & ParameterInfo::kIsBypass) bypass_ = static_cast<uint32_t>(ids_.size());
            // DPF's own parameters (block size, sample rate, latency, program) are hidden.
            if (!(info.flags & ParameterInfo::kIsHidden)) ids_.push_back(info.id);
        }
        SpeakerArrangement stereo = SpeakerArr::kStereo;
        // The fields are process mode, sample size, largest block and sample rate, in that order.
        ProcessSetup setup{kRealtime, kSample32, static_cast<int32>(maxBlock), kHostSampleRate};
        // Either refusal stops construction, so no later method runs on a processor without stereo
        // buses.
        if (processor_->setBusArrangements(&stereo, 1, &stereo, 1) != kResultOk || processor_->setupProcessing(setup) != kResultOk) {
            throw std::runtime_error("the VST3 plug-in refuses stereo at 44.1 kHz");
        }
        component_->activateBus(kAudio, kInput, 0, true);
        component_->activateBus(kAudio, kOutput, 0, true);
        // No buffers of its own: each block passes the host's.
        data_.prepare(*component_, 0, kSample32);
        data_.inputParameterChanges = &changes_;
        data_.outputParameterChanges = &reported_;
        // The output queue is sized to the controller's full count, hidden parameters included, so
        // every parameter the plug-in reports has room.
        reported_.setMaxParameters(controller_->getParameterCount());
        Start();
    }
    // Members are destroyed in reverse order of declaration, so module_, declared first, keeps the
    // library loaded until every interface pointer has been released.
    ~Vst3Plugin() override { Stop(); }

    uint32_t Latency() override { return processor_->getLatencySamples(); }
    uint32_t ParameterCount() override { return static_cast<uint32_t>(ids_.size()); }
    uint32_t BypassIndex() override {
        if (bypass_ == kNone) throw std::runtime_error("no VST3 parameter is the bypass");
        return bypass_;
    }
    // The controller holds the normalized value; converting back gives the plain value the caller
    // passed to Set.
    double Get(uint32_t index) override {
        return controller_->normalizedParamToPlain(ids_.at(index), controller_->getParamNormalized(ids_.at(index)));
    }
    // The controller is updated at once so that Get reads the new value, and the same normalized
    // value is queued at sample offset 0 for the processor's next block.
    void Set(uint32_t index, double value) override {
        const ParamValue normalized = controller_->plainParamToNormalized(ids_.at(index), value);
        controller_->setParamNormalized(ids_.at(index), normalized);
        int32 slot = 0;
        changes_.addParameterData(ids_.at(index), slot)->addPoint(0, normalized, slot);
    }
    void Process(float* const in[2], float* const out[2], uint32_t frames) override {
        // numSamples is set before the buffers so the processor sees this block's length.
        data_.numSamples = static_cast<int32>(frames);
        if (!data_.setChannelBuffers(kInput, 0, const_cast<Sample32**>(in), 2) ||
            !data_.setChannelBuffers(kOutput, 0, const_cast<Sample32**>(out), 2) || processor_->process(data_) != kResultOk) {
            throw std::runtime_error("process failed");
        }
        // The queues are cleared only after a successful process, so each change reaches the
        // processor once; on failure they keep their points.
        changes_.clearQueue();
        reported_.clearQueue();
    }
    void Reset() override {
        // Deactivating and reactivating is the reset; Stop and Start keep the order of the two
        // calls mirrored.
        Stop();
        Start();
    }
    std::vector<char> SaveState() override {
        MemoryStream stream;
        if (component_->getState(&stream) != kResultOk) throw std::runtime_error("getState failed");
        return std::vector<char>(stream.getData(), stream.getData() + stream.getSize());
    }
    // The stream wraps the caller's bytes; setState reads it to its end, so it is rewound before
    // the controller reads the same state from its start.
    void LoadState(const std::vector<char>& state) override {
        MemoryStream stream(const_cast<char*>(state.data()), static_cast<TSize>(state.size()));
        if (component_->setState(&stream) != kResultOk) throw std::runtime_error("setState failed");
        stream.seek(0, IBStream::kIBSeekSet, nullptr);
        controller_->setComponentState(&stream);
    }

private:
    // All bits set, which no parameter position reaches.
    static constexpr uint32_t kNone = ~0u;
    void Start() {
        component_->setActive(true);
        processor_->setProcessing(true);
    }
    void Stop() {
        processor_->setProcessing(false);
        component_->setActive(false);
    }

    VST3::Hosting::Module::Ptr module_;
    IPtr<HostApplication> host_ = owned(new HostApplication);
    IPtr<PlugProvider> provider_;
    IPtr<IComponent> component_;
    IPtr<IEditController> controller_;
    FUnknownPtr<IAudioProcessor> processor_{nullptr};
    HostProcessData data_;
    // The queue of changes sent to the plug-in is built for 64 parameters.
    ParameterChanges changes_{64};
    ParameterChanges reported_;
    std::vector<ParamID> ids_;
    uint32_t bypass_ = kNone;
};

}  // namespace

// Any failure during construction surfaces as the std::runtime_error thrown by the constructor.
std::unique_ptr<PluginUnderTest> OpenVst3(const std::string& library, uint32_t maxBlock) {
    return std::make_unique<Vst3Plugin>(library, maxBlock);
}
