// Opens Velora.clap's window as a floating window, as a CLAP host does, and for the given seconds
// drives the window with the host's timer, for the first half of them playing a 441 Hz sine at half
// of full scale through the plug-in; then closes it and says which gestures the window handed it.
// Usage: velora-clap-window PLUGIN.clap SECONDS [SCALE]
// Or, to open and close the window many times and measure what the process keeps:
//        velora-clap-window PLUGIN.clap reopen TIMES
// Or, to measure what the open window costs the process and the audio thread (bench/window_bench.sh;
// the window's pictures are counted on X11 only):
//        velora-clap-window PLUGIN.clap bench SECONDS

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <time.h>

#include "clap/entry.h"
#include "clap/ext/gui.h"
#include "clap/ext/latency.h"
#include "clap/ext/params.h"
#include "clap/ext/timer-support.h"
#include "clap/plugin-factory.h"
#include "tests/plugins/plugin_under_test.h"

// The window's pictures, counted as it shows them: the host's own glXSwapBuffers comes first in the
// plug-in's symbol lookup and hands each picture on to the one of the libGL the plug-in loaded.
std::atomic<long> picturesShown{0};
#ifndef _WIN32
extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    static const auto driver = reinterpret_cast<void (*)(void*, unsigned long)>(
        dlsym(dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD), "glXSwapBuffers"));
    picturesShown.fetch_add(1, std::memory_order_relaxed);
    driver(display, drawable);
}
#endif

namespace {

#ifdef _WIN32
const char* const kWindowApi = CLAP_WINDOW_API_WIN32;
long ResidentKb() {
    PROCESS_MEMORY_COUNTERS counters = {};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.WorkingSetSize / 1024);
}
// DPF's window on Windows runs on the messages of the thread that made it.
void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
#else
const char* const kWindowApi = CLAP_WINDOW_API_X11;
long ResidentKb() {
    long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
// DPF's window on X11 runs on the host's timer.
void PumpMessages() {}
#endif

clap_id timerId = CLAP_INVALID_ID;
uint32_t timerPeriodMs = 16;

const clap_host_latency_t kLatency = {[](const clap_host_t*) {}};
const clap_host_params_t kParams = {[](const clap_host_t*, clap_param_rescan_flags) {},
                                    [](const clap_host_t*, clap_id, clap_param_clear_flags) {},
                                    [](const clap_host_t*) {}};
const clap_host_gui_t kGui = {[](const clap_host_t*) {}, [](const clap_host_t*, uint32_t, uint32_t) { return false; },
                              [](const clap_host_t*) { return false; }, [](const clap_host_t*) { return false; },
                              [](const clap_host_t*, bool) {}};
const clap_host_timer_support_t kTimer = {
    [](const clap_host_t*, uint32_t periodMs, clap_id* id) { return timerPeriodMs = periodMs, *id = timerId = 1, true; },
    [](const clap_host_t*, clap_id) { return timerId = CLAP_INVALID_ID, true; }};

const void* HostExtension(const clap_host_t*, const char* id) {
    if (std::strcmp(id, CLAP_EXT_LATENCY) == 0) return &kLatency;
    if (std::strcmp(id, CLAP_EXT_PARAMS) == 0) return &kParams;
    if (std::strcmp(id, CLAP_EXT_GUI) == 0) return &kGui;
    if (std::strcmp(id, CLAP_EXT_TIMER_SUPPORT) == 0) return &kTimer;
    return nullptr;
}

// The host turns the "Bass" knob's parameter (bassout, id 7) to 0 in the first block, as an
// automation would; the window must follow.
constexpr clap_id kHostSetParam = 7;
const clap_event_param_value_t kHostSet = {
    {sizeof(clap_event_param_value_t), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0},
    kHostSetParam, nullptr, -1, -1, -1, -1, 0.0};
bool firstBlock = true;
const clap_input_events_t kHostEvents = {
    nullptr, [](const clap_input_events_t*) -> uint32_t { return firstBlock ? 1 : 0; },
    [](const clap_input_events_t*, uint32_t) { return &kHostSet.header; }};

// What the window hands the host: gestures begun and ended, and each parameter's last value.
int gesturesBegun = 0, gesturesEnded = 0;
double lastValues[32];
const clap_output_events_t kWindowEvents = {nullptr, [](const clap_output_events_t*, const clap_event_header_t* event) {
    if (event->space_id != CLAP_CORE_EVENT_SPACE_ID) return true;
    if (event->type == CLAP_EVENT_PARAM_GESTURE_BEGIN) ++gesturesBegun;
    if (event->type == CLAP_EVENT_PARAM_GESTURE_END) ++gesturesEnded;
    const auto* value = reinterpret_cast<const clap_event_param_value_t*>(event);
    if (event->type == CLAP_EVENT_PARAM_VALUE && value->param_id < 32) lastValues[value->param_id] = value->value;
    return true;
}};

constexpr uint32_t kBlock = 512;
constexpr double kRate = 44100;

double CpuSeconds(clockid_t clock) {
    timespec now = {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The lowest and the highest sample of each output channel in a block, as the engine wrote them.
struct BlockSpan {
    long low[2], high[2];
};
BlockSpan lastSpan, spanBefore;

// One block of the sine, in place of the host's audio thread; returns the CPU time the plug-in
// took for it on this thread.
double PlayBlock(const clap_plugin_t* plugin, uint64_t& played) {
    static float in[2][kBlock], out[2][kBlock];
    for (uint32_t frame = 0; frame < kBlock; ++frame)
        in[0][frame] = in[1][frame] = static_cast<float>(0.5 * std::sin(2 * 3.141592653589793 * 441 * (played + frame) / kRate));
    float* inputs[2] = {in[0], in[1]};
    float* outputs[2] = {out[0], out[1]};
    clap_audio_buffer_t input = {inputs, nullptr, 2, 0, 0}, output = {outputs, nullptr, 2, 0, 0};
    const clap_process_t process = {static_cast<int64_t>(played), kBlock, nullptr, &input, &output, 1, 1,
                                    &kHostEvents, &kWindowEvents};
    const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    plugin->process(plugin, &process);
    const double cost = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
    spanBefore = lastSpan;
    for (int channel = 0; channel < 2; ++channel) {
        const auto [low, high] = std::minmax_element(out[channel], out[channel] + kBlock);
        lastSpan.low[channel] = std::lrint(*low * 32768);
        lastSpan.high[channel] = std::lrint(*high * 32768);
    }
    firstBlock = false;
    played += kBlock;
    return cost;
}

const clap_host_t kHost = {CLAP_VERSION, nullptr, "velora window test", "Velora", "", "1",
                           HostExtension, [](const clap_host_t*) {}, [](const clap_host_t*) {},
                           [](const clap_host_t*) {}};

int Fail(const char* what) {
    std::fprintf(stderr, "velora-clap-window: %s\n", what);
    return 1;
}

// Opens and closes the window `times` (more than ten) times, each shown for a few timer ticks: from
// the tenth on, the memory the process holds must not grow by a window's worth each time.
int Reopen(const clap_plugin_t* plugin, const clap_plugin_gui_t* gui, const clap_plugin_timer_support_t* timer,
           int times) {
    long afterTen = 0;
    for (int time = 1; time <= times; ++time) {
        if (!gui->create(plugin, kWindowApi, true) || !gui->show(plugin)) return Fail("the window does not open again");
        for (int tick = 0; tick < 3; ++tick) {
            if (timer != nullptr && timerId != CLAP_INVALID_ID) timer->on_timer(plugin, timerId);
            PumpMessages();
        }
        gui->hide(plugin);
        gui->destroy(plugin);
        if (time == 10) afterTen = ResidentKb();
        // Reopened within a few milliseconds, DPF's new connection to Xvfb fails about twice in a
        // hundred times and that window stays black; no user is that quick.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // What the window allocates is far more than the driver's and the display library's own
    // leftovers (about 12 KB an opening with Mesa's software OpenGL): the window's images, its
    // pictures' buffers, its drawing context.
    const long growth = (ResidentKb() - afterTen) / (times - 10);
    std::printf("opened and closed %d times; the process grew by %ld KB an opening after the tenth\n", times,
                growth);
    return growth > 64 ? Fail("the window leaks") : 0;
}

// The audio thread's account, read by the bench at the ends of each stretch.
struct AudioAccount {
    std::atomic<bool> playing{true};
    std::atomic<double> cpuSeconds{0};
    std::atomic<long> blocks{0};
};

// Plays the sine block by block, each when it is due, as a host's audio thread does.
void PlayInRealTime(const clap_plugin_t* plugin, AudioAccount& account) {
    const auto blockTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kBlock / kRate));
    uint64_t played = 0;
    for (auto due = std::chrono::steady_clock::now(); account.playing.load(); due += blockTime) {
        std::this_thread::sleep_until(due);
        account.cpuSeconds.fetch_add(PlayBlock(plugin, played), std::memory_order_relaxed);
        account.blocks.fetch_add(1, std::memory_order_relaxed);
    }
}

// What the process and the audio thread spent, and the window showed, up to a moment.
struct Usage {
    double wallSeconds, processSeconds, audioSeconds;
    long blocks, pictures;

    static Usage Now(const AudioAccount& account) {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
                CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), account.cpuSeconds.load(std::memory_order_relaxed),
                account.blocks.load(std::memory_order_relaxed), picturesShown.load(std::memory_order_relaxed)};
    }
    Usage Since(const Usage& start) const {
        return {wallSeconds - start.wallSeconds, processSeconds - start.processSeconds,
                audioSeconds - start.audioSeconds, blocks - start.blocks, pictures - start.pictures};
    }
    double ProcessPercent() const { return 100 * processSeconds / wallSeconds; }
    double AudioMicroseconds() const { return 1e6 * audioSeconds / static_cast<double>(blocks); }
};

// With the audio playing in real time on its own thread: the process's CPU time and the audio
// thread's for each block, over `seconds` with the window closed and as long with it open and
// driven by the host's timer.
int Bench(const clap_plugin_t* plugin, const clap_plugin_gui_t* gui, const clap_plugin_timer_support_t* timer,
          double seconds) {
    if (!plugin->activate(plugin, kRate, kBlock, kBlock) || !plugin->start_processing(plugin))
        return Fail("the plug-in does not start processing");
    // The bench plays the default settings.
    firstBlock = false;
    AudioAccount account;
    std::thread audio(PlayInRealTime, plugin, std::ref(account));
    const auto stretch = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Usage start = Usage::Now(account);
    std::this_thread::sleep_for(stretch);
    const Usage closed = Usage::Now(account).Since(start);

    const bool shown = gui->create(plugin, kWindowApi, true) && gui->show(plugin);
    const auto tickUntil = [&](std::chrono::steady_clock::time_point end) {
        for (auto tick = std::chrono::steady_clock::now(); tick < end;) {
            if (timer != nullptr && timerId != CLAP_INVALID_ID) timer->on_timer(plugin, timerId);
            PumpMessages();
            tick += std::chrono::milliseconds(timerPeriodMs);
            std::this_thread::sleep_until(tick);
        }
    };
    // The first pictures build the fonts' atlas and the shaders, which an open window no longer does.
    if (shown) tickUntil(std::chrono::steady_clock::now() + std::chrono::seconds(2));
    start = Usage::Now(account);
    if (shown) tickUntil(std::chrono::steady_clock::now() + stretch);
    const Usage open = Usage::Now(account).Since(start);
    gui->hide(plugin);
    gui->destroy(plugin);
    account.playing.store(false);
    audio.join();
    plugin->stop_processing(plugin);
    plugin->deactivate(plugin);
    if (!shown) return Fail("the window does not show");

    std::printf("window closed: the process %.2f %% of one core; the audio thread %.2f us a block over %ld blocks\n",
                closed.ProcessPercent(), closed.AudioMicroseconds(), closed.blocks);
    std::printf("window open:   the process %.2f %% of one core; the audio thread %.2f us a block over %ld blocks; "
                "%.1f pictures a second\n",
                open.ProcessPercent(), open.AudioMicroseconds(), open.blocks,
                static_cast<double>(open.pictures) / open.wallSeconds);
    std::printf("the open window costs %.2f %% of one core, and the audio thread %+.1f %% a block\n",
                open.ProcessPercent() - closed.ProcessPercent(),
                100 * (open.AudioMicroseconds() / closed.AudioMicroseconds() - 1));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return Fail("usage: velora-clap-window PLUGIN.clap SECONDS [SCALE]");
    const clap_plugin_entry_t* entry = nullptr;
    try {
        entry = static_cast<const clap_plugin_entry_t*>(LibraryFunction(argv[1], "clap_entry"));
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    if (!entry->init(argv[1])) return Fail("the CLAP entry does not start");
    const auto* factory = static_cast<const clap_plugin_factory_t*>(entry->get_factory(CLAP_PLUGIN_FACTORY_ID));
    const clap_plugin_t* plugin = factory->create_plugin(factory, &kHost, "org.velora.enhancer");
    if (plugin == nullptr || !plugin->init(plugin)) return Fail("the plug-in does not start");
    const auto* gui = static_cast<const clap_plugin_gui_t*>(plugin->get_extension(plugin, CLAP_EXT_GUI));
    const auto* timer =
        static_cast<const clap_plugin_timer_support_t*>(plugin->get_extension(plugin, CLAP_EXT_TIMER_SUPPORT));
    if (gui == nullptr) return Fail("no window");
    const bool reopen = std::strcmp(argv[2], "reopen") == 0, bench = std::strcmp(argv[2], "bench") == 0;
    if (reopen || bench) {
        const double count = argc == 4 ? std::atof(argv[3]) : 0;
        int result = 0;
        if (reopen) result = count > 10 ? Reopen(plugin, gui, timer, static_cast<int>(count)) : Fail("how many times?");
        else result = count > 0 ? Bench(plugin, gui, timer, count) : Fail("how many seconds?");
        plugin->destroy(plugin);
        entry->deinit();
        return result;
    }
    if (!gui->is_api_supported(plugin, kWindowApi, true) || !gui->create(plugin, kWindowApi, true))
        return Fail("the window cannot be made");
    if (argc == 4) gui->set_scale(plugin, std::atof(argv[3]));
    uint32_t width = 0, height = 0;
    gui->get_size(plugin, &width, &height);
    std::printf("window %ux%u\n", width, height);
    std::fflush(stdout);
    if (!gui->show(plugin)) return Fail("the window does not show");
    if (!plugin->activate(plugin, kRate, kBlock, kBlock) || !plugin->start_processing(plugin))
        return Fail("the plug-in does not start processing");
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> seconds(std::atof(argv[2]));
    const auto end = start + seconds, quiet = start + seconds / 2;
    uint64_t played = 0;
    bool stopped = false;
    while (std::chrono::steady_clock::now() < end) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (std::chrono::steady_clock::now() < quiet) {
            while (played < elapsed.count() * kRate) PlayBlock(plugin, played);
        } else if (!stopped) {
            // Half way through the audio stops, and the scope's picture stands still on the frames
            // just before the last block.
            std::printf("audio stopped; the block before the last spans %ld..%ld and %ld..%ld\n", spanBefore.low[0],
                        spanBefore.high[0], spanBefore.low[1], spanBefore.high[1]);
            std::fflush(stdout);
            stopped = true;
        }
        if (timer != nullptr && timerId != CLAP_INVALID_ID) timer->on_timer(plugin, timerId);
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // The window's check boxes on the Bass page, by the values it reported.
    std::printf("gestures begun %d, ended %d; X2 %g, Soft %g\n", gesturesBegun, gesturesEnded, lastValues[16],
                lastValues[17]);
    plugin->stop_processing(plugin);
    plugin->deactivate(plugin);
    gui->hide(plugin);
    gui->destroy(plugin);
    plugin->destroy(plugin);
    entry->deinit();
    return 0;
}
