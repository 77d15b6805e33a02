// velora process IN... --out-dir DIR: many files at once, each as a single run makes it, the bad
// ones named while the good ones complete.

#include <gtest/gtest.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "cli/batch_plan.h"
#include "cli/command_failure.h"
#include "cli_test_support.h"

namespace {

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// One readable input that SetUp writes into in/. When no --format is given, the batch output must
// keep this sndfile format (checked against the output's format below).
struct GoodInput {
    const char* name;
    Sound sound;
    int format;
};

// Built once as a function-local static, so SetUp and every test see the same four sounds. They
// differ in container, rate and channel count. The gapless test relies on two.flac (48000 Hz mono)
// and three.aiff (22050 Hz stereo) differing from 44100 Hz stereo, and on four.wav matching it.
const std::vector<GoodInput>& GoodInputs() {
    static const std::vector<GoodInput> inputs = {
        {"one.wav", Sound{44100, 2, TestSignal(70000, 2)}, kWav16},
        {"two.flac", Sound{48000, 1, TestSignal(50000, 1)}, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"three.aiff", Sound{22050, 2, TestSignal(30000, 2)}, SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
        {"four.wav", Sound{44100, 2, TestSignal(16384, 2)}, kWav16},
    };
    return inputs;
}

// Whole file as a byte string, used to compare outputs byte for byte and to cut a WAV short. A
// path that cannot be opened leaves the stream failed and yields an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Each test gets a fresh ScratchFolder with the four good inputs in in/; good_ holds their paths
// in GoodInputs order. out/ is not created here, so tests can check whether velora created it.
class BatchCommand : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder_ / "in");
        for (const GoodInput& input : GoodInputs()) {
            WriteSound(In(input.name), input.sound, input.format);
            good_.push_back(In(input.name));
        }
    }

    // Out names a file in out/, which Batch always passes as --out-dir, so it is where batch
    // outputs appear.
    std::string In(const std::string& name) const { return folder_ / ("in/" + name); }
    std::string Out(const std::string& name) const { return folder_ / ("out/" + name); }

    // Taken by value so it can be extended in place: "process", then the inputs, then --out-dir,
    // then the options.
    VeloraRun Batch(std::vector<std::string> inputs, const std::vector<std::string>& options) {
        inputs.insert(inputs.begin(), "process");
        inputs.insert(inputs.end(), {"--out-dir", folder_ / "out"});
        inputs.insert(inputs.end(), options.begin(), options.end());
        return RunVelora(inputs);
    }

    ScratchFolder folder_;
    std::vector<std::string> good_;
};

TEST_F(BatchCommand, GoodFilesComeOutAsSingleRunsMakeThemAndTheBadOnesAreNamed) {
    // Three bad kinds that exist on disk: text instead of sound, a WAV cut to its first 20 bytes,
    // and a folder with a sound's name; a missing file makes four.
    std::ofstream(In("notes.txt")) << "not a sound at all\n";
    std::ofstream(In("cut.wav")) << ReadBytes(In("one.wav")).substr(0, 20);
    std::filesystem::create_directory(In("folder.wav"));
    const std::vector<std::string> bad = {In("notes.txt"), In("cut.wav"), In("folder.wav"), In("missing.flac")};
    std::vector<std::string> inputs = good_;
    // Placed after one.wav, so a failure in the middle must not stop the good files after it. 4
    // good plus 4 bad gives the "4 of 8" summary.
    inputs.insert(inputs.begin() + 1, bad.begin(), bad.end());

    // The preset, --set and --block are all given so that the single runs below must apply the
    // same options to match the batch output.
    std::ofstream(folder_ / "Rock.velora", std::ios::binary) << "[Velora KDS preset]\nbassout=70\ndry=80\n";
    const std::vector<std::string> options = {"--preset", folder_ / "Rock.velora", "--set", "3d=40", "--block", "1000"};
    const VeloraRun run = Batch(inputs, options);
    EXPECT_EQ(run.exitCode, 1);
    for (const std::string& name : bad) EXPECT_NE(run.err.find("'" + name + "'"), std::string::npos) << name;
    EXPECT_NE(run.err.find("velora: 4 of 8 files failed\n"), std::string::npos) << run.err;

    std::set<std::string> expected;
    for (const GoodInput& input : GoodInputs()) {
        expected.insert(input.name);
        EXPECT_NE(run.out.find("wrote '" + Out(input.name) + "'"), std::string::npos) << run.out;
        // Single runs write to the scratch root, not out/, so the listing of out/ below holds only
        // what the batch wrote.
        const std::string single = folder_ / input.name;
        std::vector<std::string> alone = {"process", In(input.name), single, "--quiet"};
        alone.insert(alone.end(), options.begin(), options.end());
        ASSERT_EQ(RunVelora(alone).exitCode, 0);
        const Sound batch = ReadSound(Out(input.name));
        // No --format was given, so each output keeps its input's container and encoding.
        EXPECT_EQ(batch.format, input.format) << input.name;
        EXPECT_EQ(batch.Frames(), input.sound.Frames()) << input.name;
        EXPECT_EQ(batch.samples, ReadSound(single).samples) << input.name;
    }
    // Nothing partial is left: no temporary, no output for a bad input.
    std::set<std::string> written;
    // Must equal the four good names exactly: any temporary left over or any output for a bad
    // input would be an extra entry.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "out")) {
        written.insert(entry.path().filename().string());
    }
    EXPECT_EQ(written, expected);

    // --quiet leaves out the written files, never the failed ones.
    const VeloraRun quiet = Batch({In("notes.txt")}, {"--quiet"});
    // Even with --quiet, a failed input is still named on stderr.
    EXPECT_NE(quiet.err.find("'" + In("notes.txt") + "'"), std::string::npos) << quiet.err;
}

// With --gapless the files are one stream: joined, the outputs are the joined input enhanced at
// once, a middle piece shorter than the look-ahead included; so too as the player hears them.
// Files of another rate or channel count are named and refused before anything is written.
TEST_F(BatchCommand, GaplessPiecesJoinedAreTheWholeEnhanced) {
    // The cuts are frame positions, doubled into interleaved stereo samples. The middle piece
    // spans frames 30000 to 30150 (samples 60000 to 60300), only 150 frames long.
    const std::vector<int16_t> whole = TestSignal(70000, 2);
    const int64_t cuts[] = {0, 30000, 30150, 70000};
    std::vector<std::string> pieces;
    for (size_t piece = 0; piece < 3; ++piece) {
        pieces.push_back(In("piece" + std::to_string(piece) + ".wav"));
        const std::vector<int16_t> samples(whole.begin() + 2 * cuts[piece], whole.begin() + 2 * cuts[piece + 1]);
        WriteSound(pieces.back(), Sound{44100, 2, samples}, kWav16);
    }
    WriteSound(In("whole.wav"), Sound{44100, 2, whole}, kWav16);
    // Aligned, the default (with a harmless option), and as the player.
    for (const std::string timing : {"--quiet", "--as-player"}) {
        // Each timing is used for both the batch and the whole render, so the two are compared
        // under the same mode.
        ASSERT_EQ(Batch(pieces, {"--gapless", timing}).exitCode, 0) << timing;
        ASSERT_EQ(RunVelora({"process", In("whole.wav"), folder_ / "whole.wav", timing}).exitCode, 0);
        std::vector<int16_t> joined;
        for (size_t piece = 0; piece < 3; ++piece) {
            const Sound out = ReadSound(Out("piece" + std::to_string(piece) + ".wav"));
            // Each output keeps its piece's length: 30000, 150 and 40000 frames.
            EXPECT_EQ(out.Frames(), cuts[piece + 1] - cuts[piece]) << timing;
            joined.insert(joined.end(), out.samples.begin(), out.samples.end());
        }
        EXPECT_EQ(joined, ReadSound(folder_ / "whole.wav").samples) << timing;
    }
    // Cleared so that the existence check at the end proves the refused run created nothing.
    std::filesystem::remove_all(folder_ / "out");
    // pieces[0] sets the stream's format at 44100 Hz stereo; two.flac and three.aiff differ from
    // it, while four.wav matches and so must not be named.
    const VeloraRun mixed = Batch({pieces[0], In("two.flac"), In("three.aiff"), In("four.wav")}, {"--gapless"});
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_NE(mixed.err.find("'" + In("two.flac") + "' (48000 Hz mono)"), std::string::npos) << mixed.err;
    EXPECT_NE(mixed.err.find("'" + In("three.aiff") + "' (22050 Hz stereo)"), std::string::npos) << mixed.err;
    EXPECT_EQ(mixed.err.find("four.wav"), std::string::npos) << mixed.err;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out"));
}

TEST_F(BatchCommand, OneJobAndAllProcessorsGiveTheSameFiles) {
    std::map<std::string, std::string> first;
    // First --jobs 1, then the default, then --jobs 3. Each run starts from an empty out/.
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--jobs", "1"}, {}, {"--jobs", "3"}}) {
        std::filesystem::remove_all(folder_ / "out");
        std::vector<std::string> all = options;
        all.insert(all.end(), {"--format", "caf", "--quiet"});
        const VeloraRun run = Batch(good_, all);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // With --quiet and no failure, nothing at all is printed.
        EXPECT_EQ(run.out + run.err, "");
        for (const GoodInput& input : GoodInputs()) {
            // --format caf renames every output to the input's stem plus .caf.
            const std::string name = std::filesystem::path(input.name).stem().string() + ".caf";
            // emplace keeps the first entry, so the bytes from the --jobs 1 run are the reference
            // for the later runs.
            const auto [entry, isNew] = first.emplace(name, ReadBytes(Out(name)));
            EXPECT_EQ(ReadBytes(Out(name)), entry->second) << name;
            EXPECT_EQ(ReadSound(Out(name)).format, SF_FORMAT_CAF | SF_FORMAT_PCM_16) << name;
        }
    }
}

// One bar for the whole run; a failure's line takes the bar's place instead of running into it.
TEST_F(BatchCommand, OneBarOnATerminalWithEachFailureOnALineOfItsOwn) {
    // Eight seconds at 44100 Hz gives the bar some work to show. --jobs 1 keeps one worker, so the
    // two files are handled one after the other.
    WriteSound(In("long.wav"), Sound{44100, 2, TestSignal(8 * 44100, 2)}, kWav16);
    std::ofstream(In("notes.txt")) << "not a sound at all\n";
    const VeloraRun run = RunVeloraOnTerminal(
        {"process", In("long.wav"), In("notes.txt"), "--out-dir", folder_ / "out", "--format", "wav", "--jobs", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("] 100%"), std::string::npos) << run.err;
    // Every message must begin the output or follow a carriage return or newline, so none is
    // appended to the bar's line.
    for (size_t at = run.err.find("velora: "); at != std::string::npos; at = run.err.find("velora: ", at + 1)) {
        EXPECT_TRUE(at == 0 || run.err[at - 1] == '\r' || run.err[at - 1] == '\n') << run.err;
    }
    EXPECT_NE(run.err.find("'" + In("notes.txt") + "'"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("wrote '" + Out("long.wav") + "'"), std::string::npos) << run.out;
}

TEST_F(BatchCommand, RefusedBeforeAnyWork) {
    std::filesystem::create_directory(folder_ / "other");
    // Same stem as in/one.wav. With --format wav, both would become out/one.wav.
    WriteSound(folder_ / "other/one.flac", GoodInputs()[1].sound, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // A hard link makes a second path to in/one.wav, so a check by path alone would miss it.
    std::filesystem::create_hard_link(In("one.wav"), folder_ / "link.wav");
    const std::string one = In("one.wav");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"process", one, folder_ / "other/one.flac", "--out-dir", folder_ / "out", "--format", "wav"},
         "would both be written"},
        {{"process", one, one, "--out-dir", folder_ / "out"}, "would both be written"},
        {{"process", one, "--out-dir", folder_ / "in"}, "would replace the input"},
        {{"process", folder_ / "other/one.flac", "--format", "flac", "--out-dir", folder_ / "other/"},
         "would replace the input"},
        {{"process", folder_ / "link.wav", folder_ / "other/one.flac", "--format", "wav", "--out-dir",
          folder_ / "in"},
         "would replace the input '" + folder_ / "link.wav" + "'"},
        {{"process", "--out-dir", folder_ / "out"}, "at least one input"},
        {{"process", one, "--out-dir", folder_ / "out", "--jobs", "0"}, "--jobs"},
        {{"process", one, "--out-dir", folder_ / "out", "--format", "txt"}, "--format"},
        {{"process", one, folder_ / "out.wav", "--jobs", "2"}, "go with --out-dir"},
        {{"process", one, folder_ / "out.wav", "--format", "wav"}, "go with --out-dir"},
        {{"process", one, folder_ / "out.wav", "--gapless"}, "go with --out-dir"},
        {{"process", one, "--out-dir", folder_ / "out", "--gapless", "--jobs", "2"}, "--jobs above 1"},
    };
    for (const auto& [arguments, message] : cases) {
        const VeloraRun run = RunVelora(arguments);
        // arguments.back() serves as a label for the failing case.
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_TRUE(IsOneMessageLine(run.err)) << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out"));
    // No out/ folder and nothing new at the scratch root: every refusal came before any file was
    // written.
    EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"in", "other", "link.wav"}));
}

// Outputs go under the out-dir, named with the input's stem. With an empty format, the extension
// is kept exactly, case included. "take.2.aif" keeps its inner dot, and "album/" takes its name
// from the folder. Inputs with no sound extension and no --format still get a job, but with an
// empty output and no format.
TEST(BatchPlan, OutputsAreNamedAfterTheInputs) {
    const struct {
        const char* input;
        const char* format;
        const char* output;
    } cases[] = {
        {"music/Song.FLAC", "", "out/Song.FLAC"},
        {"music/Song.FLAC", "wav", "out/Song.wav"},
        {"take.2.aif", "", "out/take.2.aif"},
        {"album/", "ogg", "out/album.ogg"},
        {"notes.txt", "", ""},
        {"README", "", ""},
    };
    for (const auto& [input, format, output] : cases) {
        const std::vector<std::string> inputs = {input};
        const std::vector<BatchJob> jobs = PlanBatch(inputs, "out", format);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].output, output) << input << " " << format;
        // A format is planned exactly when an output name is.
        EXPECT_EQ(jobs[0].format.has_value(), *output != '\0') << input;
    }
    const std::vector<std::string> clash = {"a/x.wav", "b/x.flac"};
    EXPECT_NO_THROW(PlanBatch(clash, "out", ""));
    // Without --format the two keep distinct extensions; with wav both would be out/x.wav, which
    // is a usage error.
    EXPECT_THROW(PlanBatch(clash, "out", "wav"), UsageError);
}

// Every worker's temporary file goes when the run is interrupted. The inputs are pipes that the
// test keeps open, so that both workers are certainly writing when the interruption comes.
TEST_F(BatchCommand, AnInterruptedRunLeavesNothingInTheFolder) {
    // Half of one.wav's bytes is fed to each pipe, so velora can read a header and begin writing
    // but never reaches the end while the feeds stay open.
    const std::string start = ReadBytes(In("one.wav"));
    std::vector<std::string> pipes = {In("live1.wav"), In("live2.wav")};
    // A FIFO's write end opens only once a reader has opened it, so each feed below waits for
    // velora to open that pipe.
    for (const std::string& pipe : pipes) ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder_ / "out");
    // As from a terminal, whatever the test runner ignores: velora leaves an ignored signal ignored.
    const auto callers = std::signal(SIGINT, SIG_DFL);
    const pid_t velora =
        StartVelora({"process", pipes[0], pipes[1], "--out-dir", folder_ / "out", "--jobs", "2", "--quiet"});
    // Restored at once, so the test process keeps the runner's own SIGINT handling.
    std::signal(SIGINT, callers);
    std::vector<std::ofstream> feeds;
    for (const std::string& pipe : pipes) {
        feeds.emplace_back(pipe, std::ios::binary);
        feeds.back().write(start.data(), static_cast<std::streamsize>(start.size() / 2));
        feeds.back().flush();
    }
    // out/ was created empty, so each entry counted here is a temporary output; up to five seconds
    // are allowed for both to appear.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto temporaries = [&] {
        return std::distance(std::filesystem::directory_iterator(folder_ / "out"), {});
    };
    while (temporaries() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(temporaries(), 2) << "no temporary outputs appeared";
    ::kill(velora, SIGINT);
    int status = 0;
    ::waitpid(velora, &status, 0);
    // velora must end by SIGINT itself, not by a normal exit after cleaning up.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    // After velora's death, out/ is empty: both workers' temporaries are gone.
    EXPECT_EQ(temporaries(), 0);
}

}  // namespace
