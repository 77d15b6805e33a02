// velora process refusing what it cannot do: one line on stderr, the right exit status, and no
// output or temporary file left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>

#include "cli_test_support.h"

namespace {

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Each test gets its own folder holding in.wav: 4410 stereo frames, a tenth of a second at 44100
// Hz.
class ProcessRefusal : public testing::Test {
protected:
    void SetUp() override {
        WriteSound(folder_ / "in.wav", Sound{44100, 2, TestSignal(4410, 2)}, kWav16);
    }

    // Runs velora and checks the common shape of every refusal.
    VeloraRun Refused(const std::vector<std::string>& arguments, int exitCode) {
        // A refusal is the given exit code, a single line on stderr, and nothing on stdout.
        const VeloraRun run = RunVelora(arguments);
        EXPECT_EQ(run.exitCode, exitCode) << run.err;
        EXPECT_TRUE(IsOneMessageLine(run.err)) << run.err;
        EXPECT_EQ(run.out, "");
        return run;
    }

    // The entry names are compared exactly, so a leftover temporary or a partial output fails the
    // test.
    void ExpectFolderHoldsOnly(const std::set<std::string>& names) { EXPECT_EQ(folder_.Entries(), names); }

    ScratchFolder folder_;
};

// Exit status 2 marks a mistake in the arguments. Each message names the bad part: the unknown
// key, the out-of-range value, soft's 0-or-1 range, or the supported formats for an unknown output
// extension.
TEST_F(ProcessRefusal, CommandLineMistakesAreUsageErrors) {
    const std::string in = folder_ / "in.wav", out = folder_ / "out.wav";
    EXPECT_NE(Refused({"process", in, out, "--set", "loud=1"}, 2).err.find("'loud'"), std::string::npos);
    EXPECT_NE(Refused({"process", in, out, "--set", "3d=101"}, 2).err.find("101"), std::string::npos);
    EXPECT_NE(Refused({"process", in, out, "--set", "soft=2"}, 2).err.find("0 or 1"), std::string::npos);
    Refused({"process", in, out, "--block", "0"}, 2);
    Refused({"process", in, out, "--settings"}, 2);
    Refused({"process", in, out, "--preset", ""}, 2);
    EXPECT_NE(Refused({"process", in, folder_ / "out.xyz"}, 2).err.find("wav, flac"), std::string::npos);
    ExpectFolderHoldsOnly({"in.wav"});
}

// Exit status 1 marks an input that exists in the arguments but cannot be used. A missing file
// carries the system's "No such file" text.
TEST_F(ProcessRefusal, InputsThatCannotBeReadAreFailures) {
    std::ofstream(folder_ / "notes.txt") << "not a sound at all\n";
    std::filesystem::create_directory(folder_ / "sub");
    const std::string out = folder_ / "out.wav";
    EXPECT_NE(Refused({"process", folder_ / "missing.wav", out}, 1).err.find("No such file"), std::string::npos);
    Refused({"process", folder_ / "notes.txt", out}, 1);
    Refused({"process", folder_ / "sub", out}, 1);
    const std::string in = folder_ / "in.wav";
    EXPECT_NE(Refused({"process", in, out, "--settings", folder_ / "winamp.ini"}, 1).err.find("No such file"),
              std::string::npos);
    EXPECT_NE(Refused({"process", in, out, "--preset", folder_ / "sub"}, 1).err.find("cannot read the preset file"),
              std::string::npos);
    // /dev/zero never ends, so the settings file must be refused as too large rather than read
    // without end.
    EXPECT_NE(Refused({"process", in, out, "--settings", "/dev/zero"}, 1).err.find("too large"), std::string::npos);
    // A file without the preset section, a sound given by mistake, would render silence.
    for (const std::vector<std::string>& outputs : {std::vector<std::string>{out}, {"--out-dir", folder_ / "outs"}}) {
        std::vector<std::string> arguments = {"process", in, "--preset", in};
        arguments.insert(arguments.end(), outputs.begin(), outputs.end());
        EXPECT_NE(Refused(arguments, 1).err.find("'" + in + "' holds no \"Velora KDS preset\" section"),
                  std::string::npos);
    }
    ExpectFolderHoldsOnly({"in.wav", "notes.txt", "sub"});
}

TEST_F(ProcessRefusal, SoundsTheEngineCannotTakeAreFailures) {
    WriteSound(folder_ / "three.wav", Sound{44100, 3, TestSignal(1000, 3)}, kWav16);
    WriteSound(folder_ / "slow.wav", Sound{4000, 1, TestSignal(1000, 1)}, kWav16);
    const std::string out = folder_ / "out.wav";
    EXPECT_NE(Refused({"process", folder_ / "three.wav", out}, 1).err.find("3 channels"), std::string::npos);
    // Three channels and 4000 Hz are refused, and the message names the offending value.
    EXPECT_NE(Refused({"process", folder_ / "slow.wav", out}, 1).err.find("4000 Hz"), std::string::npos);
    ExpectFolderHoldsOnly({"in.wav", "three.wav", "slow.wav"});
    // The lowest rate the engine takes is accepted.
    WriteSound(folder_ / "lowest.wav", Sound{4410, 1, TestSignal(1000, 1)}, kWav16);
    EXPECT_EQ(RunVelora({"process", folder_ / "lowest.wav", out, "--quiet"}).exitCode, 0);
}

TEST_F(ProcessRefusal, OutputsThatCannotBeWrittenAreFailures) {
    std::ofstream(folder_ / "plain") << "a file, not a folder\n";
    std::filesystem::create_directory(folder_ / "taken.wav");
    const std::string in = folder_ / "in.wav";
    // Three outputs that cannot be written: a folder that does not exist, a path through a regular
    // file, and a folder standing at the output path.
    Refused({"process", in, folder_ / "no-such-folder/out.wav"}, 1);
    Refused({"process", in, folder_ / "plain/out.wav"}, 1);
    Refused({"process", in, folder_ / "taken.wav"}, 1);
    ExpectFolderHoldsOnly({"in.wav", "plain", "taken.wav"});
    // The folder at the output path is left empty, with no file written inside it.
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "taken.wav"));
}

TEST_F(ProcessRefusal, OutputMustNotBeTheInput) {
    const Sound before = ReadSound(folder_ / "in.wav");
    std::filesystem::create_hard_link(folder_ / "in.wav", folder_ / "alias.wav");
    // The same path, the same path spelled with "./", and a hard link are all refused as usage
    // errors (2), and the input's samples stay unchanged.
    Refused({"process", folder_ / "in.wav", folder_ / "in.wav"}, 2);
    Refused({"process", folder_ / "in.wav", folder_ / "./in.wav"}, 2);
    Refused({"process", folder_ / "in.wav", folder_ / "alias.wav"}, 2);
    EXPECT_EQ(ReadSound(folder_ / "in.wav").samples, before.samples);
    ExpectFolderHoldsOnly({"in.wav", "alias.wav"});
}

TEST_F(ProcessRefusal, AFailedRunLeavesAnExistingOutputAsItWas) {
    WriteSound(folder_ / "three.wav", Sound{44100, 3, TestSignal(1000, 3)}, kWav16);
    std::ofstream(folder_ / "out.wav") << "the previous result\n";
    Refused({"process", folder_ / "three.wav", folder_ / "out.wav"}, 1);
    Refused({"process", folder_ / "missing.wav", folder_ / "out.wav"}, 1);
    // The MP3 encoder refuses this rate only once the temporary file is open.
    WriteSound(folder_ / "fast.wav", Sound{96000, 2, TestSignal(1000, 2)}, kWav16);
    std::ofstream(folder_ / "out.mp3") << "the previous result\n";
    Refused({"process", folder_ / "fast.wav", folder_ / "out.mp3"}, 1);
    std::ifstream kept(folder_ / "out.wav");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "the previous result");
    std::ifstream keptMp3(folder_ / "out.mp3");
    std::getline(keptMp3, line);
    EXPECT_EQ(line, "the previous result");
    // No temporary is left beside the kept outputs.
    ExpectFolderHoldsOnly({"in.wav", "three.wav", "out.wav", "fast.wav", "out.mp3"});
}

// An interrupted run removes its temporary file, whichever signal stops it; a hang-up that the
// caller ignores (nohup) does not stop it. The input is a pipe that the test keeps open, so that
// velora is certainly still working when the signal comes.
TEST_F(ProcessRefusal, AnInterruptedRunLeavesNothingBehind) {
    // A FIFO stands in for the input, so its end of file comes only when the feed closes.
    const std::string pipe = folder_ / "live.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::ifstream header(folder_ / "in.wav", std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(header), {});
    // Half of in.wav's bytes: enough for velora to read the header and start writing, but not
    // enough to finish.
    const std::streamsize half = static_cast<std::streamsize>(whole.size() / 2);
    // Each of SIGINT, SIGTERM and SIGHUP is sent with its default disposition, then SIGHUP once
    // more while ignored.
    for (const auto& [signalNumber, ignoredByCaller] : {std::pair(SIGINT, false), std::pair(SIGTERM, false),
                                                       std::pair(SIGHUP, false), std::pair(SIGHUP, true)}) {
        SCOPED_TRACE(std::string(strsignal(signalNumber)) + (ignoredByCaller ? ", ignored by the caller" : ""));
        // Set just before StartVelora so velora starts with it, and restored right after so the
        // test itself is unaffected.
        const auto callers = std::signal(signalNumber, ignoredByCaller ? SIG_IGN : SIG_DFL);
        const pid_t velora = StartVelora({"process", pipe, folder_ / "out.wav", "--quiet"});
        std::signal(signalNumber, callers);
        std::ofstream feed(pipe, std::ios::binary);
        feed.write(whole.data(), half).flush();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The third entry, after in.wav and live.wav, is velora's temporary output.
        while (folder_.Entries().size() < 3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(folder_.Entries().size(), 3u) << "no temporary output appeared";
        ::kill(velora, signalNumber);
        // The pause gives velora time to act on the signal. If it is still running (WNOHANG
        // returns 0), the signal was ignored, so the rest of the input is fed and the run can
        // finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        if (ignoredByCaller && ::waitpid(velora, &status, WNOHANG) == 0) feed << whole.substr(half);
        // Closing the feed ends the input, letting a surviving velora complete and write out.wav.
        feed.close();
        ::waitpid(velora, &status, 0);
        // A killed run must end by that same signal; the ignored hang-up must end with no signal,
        // and out.wav is then the only new entry.
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, ignoredByCaller ? 0 : signalNumber);
        ExpectFolderHoldsOnly(ignoredByCaller ? std::set<std::string>{"in.wav", "live.wav", "out.wav"}
                                              : std::set<std::string>{"in.wav", "live.wav"});
    }
}

// presets-to-lv2 writes nothing into the bundle of a plug-in, by a prefix or the full IRI; a temporary file it cannot write is a failure, not a bundle without presets; and a
// bundle of its own it replaces.
TEST_F(ProcessRefusal, PresetsToLv2RefusesAPluginsBundleAndATemporaryItCannotWrite) {
    std::filesystem::create_directory(folder_ / "presets");
    std::ofstream(folder_ / "presets/Deep bass.velora") << "[Velora KDS preset]\nbassout=20\n";
    const std::string core = "http://lv2plug.in/ns/lv2core#";
    // Two manifests declare a plugin, one through the lv2 prefix and one with the full class IRI;
    // both must be recognised.
    for (const std::string& manifest : {"@prefix lv2: <" + core + "> .\n<urn:velora:enhancer> a lv2:Plugin .\n",
                                        "<urn:x> a <" + core + "Plugin> .\n"}) {
        std::filesystem::create_directory(folder_ / "velora.lv2");
        std::ofstream(folder_ / "velora.lv2/manifest.ttl") << manifest;
        Refused({"presets-to-lv2", folder_ / "presets", "--out", folder_ / "velora.lv2"}, 1);
        // The refused bundle still holds only its manifest.ttl.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "velora.lv2"), {}), 1);
    }
    // A folder stands where the temporary presets.ttl.new would be written, so writing it fails.
    std::filesystem::create_directories(folder_ / "presets.lv2/presets.ttl.new");
    Refused({"presets-to-lv2", folder_ / "presets", "--out", folder_ / "presets.lv2"}, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "presets.lv2/presets.ttl"));
    // Run twice, so that the second run finds the bundle it wrote itself and replaces it.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(RunVelora({"presets-to-lv2", folder_ / "presets", "--out", folder_ / "presets.lv2"}).exitCode, 0);
    }
}

}  // namespace
