// velora.lv2's window: the plug-ins' window (plugin_ui/) as an LV2 X11 UI, in a library of its
// own, velora_ui.so, that serves both variants. DPF's own LV2 UI would number the window's
// parameters after DPF's port layout and require instance-access; this entry maps them onto the
// variant's control ports, and takes the instance when the host offers it.

#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <cstring>
#include <new>

#include "src/DistrhoUIInternal.hpp"
#include "lv2/window_link.h"

START_NAMESPACE_DISTRHO

namespace {

class WindowUi {
public:
    WindowUi(uint32_t firstControlPort, LV2UI_Write_Function write, LV2UI_Controller controller,
             const LV2UI_Touch* touch, uintptr_t parent, void* instance, const char* bundlePath)
        : firstControlPort_(firstControlPort),
          write_(write),
          controller_(controller),
          touch_(touch),
          parented_(parent != 0),
          window_(this, parent, 0.0, Touch, Write, nullptr, nullptr, nullptr, nullptr, bundlePath, instance) {}

    uintptr_t Widget() const { return window_.getNativeWindowHandle(); }

    // A control port's value from the host moves the window's control.
    void PortEvent(uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
        if (format != 0 || size != sizeof(float) || port < firstControlPort_) return;
        float value;
        std::memcpy(&value, buffer, sizeof value);
        window_.parameterChanged(port - firstControlPort_, value);
    }

    // 0 while the window stays open; a window of its own (no parent) closes when hidden.
    int Idle() { return window_.plugin_idle() && (parented_ || window_.isVisible()) ? 0 : 1; }
    int Show(bool visible) { return window_.setWindowVisible(visible) ? 0 : 1; }

private:
    // DPF hands the window's parameter index shifted by its own LV2 port layout.
    uint32_t ControlPort(uint32_t shiftedIndex) const {
        return firstControlPort_ + shiftedIndex - window_.getParameterOffset();
    }

    static void Touch(void* self, uint32_t shiftedIndex, bool started) {
        const WindowUi& ui = *static_cast<WindowUi*>(self);
        if (ui.touch_ != nullptr) ui.touch_->touch(ui.touch_->handle, ui.ControlPort(shiftedIndex), started);
    }

    static void Write(void* self, uint32_t shiftedIndex, float value) {
        const WindowUi& ui = *static_cast<WindowUi*>(self);
        ui.write_(ui.controller_, ui.ControlPort(shiftedIndex), sizeof value, 0, &value);
    }

    const uint32_t firstControlPort_;
    const LV2UI_Write_Function write_;
    const LV2UI_Controller controller_;
    const LV2UI_Touch* const touch_;
    const bool parented_;
    UIExporter window_;  // last, as the window may call back while it is made
};

const void* FindFeature(const LV2_Feature* const* features, const char* uri) {
    for (; features != nullptr && *features != nullptr; ++features) {
        if (std::strcmp((*features)->URI, uri) == 0) return (*features)->data;
    }
    return nullptr;
}

LV2UI_Handle Instantiate(const LV2UI_Descriptor*, const char* pluginUri, const char* bundlePath,
                         LV2UI_Write_Function write, LV2UI_Controller controller, LV2UI_Widget* widget,
                         const LV2_Feature* const* features) {
    const int32_t firstControlPort = WindowFirstControlPort(pluginUri);
    if (firstControlPort < 0 || write == nullptr) return nullptr;
    const auto parent = reinterpret_cast<uintptr_t>(FindFeature(features, LV2_UI__parent));
    auto* ui = new (std::nothrow) WindowUi(static_cast<uint32_t>(firstControlPort), write, controller,
                                           static_cast<const LV2UI_Touch*>(FindFeature(features, LV2_UI__touch)),
                                           parent, const_cast<void*>(FindFeature(features, LV2_INSTANCE_ACCESS_URI)),
                                           bundlePath);
    if (ui != nullptr && widget != nullptr) *widget = reinterpret_cast<LV2UI_Widget>(ui->Widget());
    return ui;
}

void Cleanup(LV2UI_Handle ui) { delete static_cast<WindowUi*>(ui); }

void PortEvent(LV2UI_Handle ui, uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
    static_cast<WindowUi*>(ui)->PortEvent(port, size, format, buffer);
}

int Idle(LV2UI_Handle ui) { return static_cast<WindowUi*>(ui)->Idle(); }
int Show(LV2UI_Handle ui) { return static_cast<WindowUi*>(ui)->Show(true); }
int Hide(LV2UI_Handle ui) { return static_cast<WindowUi*>(ui)->Show(false); }

const void* ExtensionData(const char* uri) {
    static const LV2UI_Idle_Interface idle = {Idle};
    static const LV2UI_Show_Interface show = {Show, Hide};
    if (std::strcmp(uri, LV2_UI__idleInterface) == 0) return &idle;
    if (std::strcmp(uri, LV2_UI__showInterface) == 0) return &show;
    return nullptr;
}

const LV2UI_Descriptor kDescriptor = {kWindowUri, Instantiate, Cleanup, PortEvent, ExtensionData};

}  // namespace

END_NAMESPACE_DISTRHO

LV2_SYMBOL_EXPORT const LV2UI_Descriptor* lv2ui_descriptor(uint32_t index) {
    return index == 0 ? &DISTRHO_NAMESPACE::kDescriptor : nullptr;
}
