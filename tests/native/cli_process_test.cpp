// velora process, run as the user runs it, against the engine run directly.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <tuple>

#include "cli/audio_reader.h"
#include "cli/audio_writer.h"
#include "cli/output_format.h"
#include "cli/sample_scale.h"
#include "cli_test_support.h"
#include "settings/engine_input_table.h"

namespace {

// The libsndfile format for 16-bit PCM WAV. Tests use it both to write inputs and as the format a
// .wav output must have.
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Each test gets its own scratch folder. input_ keeps the samples written to in.wav, so a test can
// feed exactly those samples to EnhanceWithEngine and compare the file the command wrote.
class ProcessCommand : public testing::Test {
protected:
    // A stereo WAV of 1.5 seconds at 44,100 Hz.
    std::string WriteStereoInput() {
        // 66150 frames is 1.5 s at 44,100 Hz, the length the summary and progress tests expect to
        // see reported.
        input_.samples = TestSignal(66150, 2);
        WriteSound(folder_ / "in.wav", input_, kWav16);
        return folder_ / "in.wav";
    }

    // Run as the player runs the plug-in, to compare with the engine run directly.
    Sound Process(const std::vector<std::string>& extraArguments, const std::string& outName = "out.wav") {
        // The input and output paths are fixed. --quiet makes any stdout or stderr text a failure,
        // and --as-player selects the run that EnhanceWithEngine reproduces. Extra arguments are
        // appended after these.
        std::vector<std::string> arguments = {"process", folder_ / "in.wav", folder_ / outName, "--quiet",
                                              "--as-player"};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        const VeloraRun run = RunVelora(arguments);
        // These are EXPECT rather than ASSERT, so a failed run still goes on to read the output,
        // and the exit-code message shows stderr.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        return ReadSound(folder_ / outName);
    }

    ScratchFolder folder_;
    Sound input_;
};

TEST_F(ProcessCommand, StereoWavComesOutAsTheEngineMakesIt) {
    WriteStereoInput();
    const Sound out = Process({"--set", "3d=40", "--set", "loudness=1"});
    EXPECT_EQ(out.sampleRate, 44100);
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.format, kWav16);
    EXPECT_EQ(out.Frames(), input_.Frames());
    // Both settings given with --set must reach the engine as the same input values the reference
    // run receives.
    EXPECT_EQ(out.samples, EnhanceWithEngine(input_.samples, 2, 44100, {{"3d", 40}, {"loudness", 1}}));
}

// By default the output lines up with the input: the engine's stream with 199 silent frames fed
// after the input, less its first 199 frames; also for an input shorter than that.
TEST_F(ProcessCommand, OutputLinesUpWithTheInput) {
    // One input is long. The other has 120 frames, fewer than the 199-frame delay, so its whole
    // output comes from the flushed tail.
    for (const int64_t frames : {66150, 120}) {
        input_.samples = TestSignal(frames, 2);
        WriteSound(folder_ / "in.wav", input_, kWav16);
        // This appends 199 silent stereo frames (2 × 199 values) to the reference input, as the
        // command does when flushing the delay.
        input_.samples.resize(input_.samples.size() + 2 * 199);
        const std::vector<int16_t> flushed = EnhanceWithEngine(input_.samples, 2, 44100);
        // There is no --as-player here, so the default alignment applies. Block 100 splits the
        // input over many calls.
        ASSERT_EQ(RunVelora({"process", folder_ / "in.wav", folder_ / "out.wav", "--block", "100"}).exitCode, 0);
        // Dropping the first 199 frames leaves exactly the input's length. For 120 frames: 120 +
        // 199 fed, 319 − 199 = 120 kept.
        EXPECT_EQ(ReadSound(folder_ / "out.wav").samples, std::vector(flushed.begin() + 2 * 199, flushed.end()));
    }
}

TEST_F(ProcessCommand, DefaultsAreTheSettingsDefaultsAndSetChangesTheResult) {
    WriteStereoInput();
    const Sound defaults = Process({});
    EXPECT_EQ(defaults.samples, EnhanceWithEngine(input_.samples, 2, 44100));
    const Sound noBass = Process({"--set", "bassout=0"});
    // If bassout=0 changes the result, the option reached the engine and the default bassout is
    // not 0.
    EXPECT_NE(noBass.samples, defaults.samples);
    EXPECT_EQ(noBass.samples, EnhanceWithEngine(input_.samples, 2, 44100, {{"bassout", 0}}));
}

TEST_F(ProcessCommand, BlockSizeDoesNotChangeTheResult) {
    WriteStereoInput();
    const Sound usual = Process({});
    // Odd and very small block sizes must give output identical to the default block size.
    for (const char* block : {"1", "577", "16383"}) {
        EXPECT_EQ(Process({"--block", block}).samples, usual.samples) << "block " << block;
    }
    // Blocks larger than the scratch copy go through the engine in pieces, as in the plug-in.
    for (const int32_t block : {20000, 1048576}) {
        const Sound out = Process({"--block", std::to_string(block)});
        // Passing the block size to EnhanceWithEngine makes the reference split the input the same
        // way.
        EXPECT_EQ(out.samples, EnhanceWithEngine(input_.samples, 2, 44100, {}, block)) << "block " << block;
        EXPECT_EQ(out.samples, usual.samples) << "block " << block;
    }
}

// Returns a copy of values with more appended. A base list followed by its overrides is expressed
// as Then(base, overrides); the caller's list is untouched.
InputValues Then(InputValues values, const InputValues& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

TEST_F(ProcessCommand, SettingsThenPresetThenSet) {
    WriteStereoInput();
    // The ini uses CRLF line ends and holds an unrelated section before the engine's. fromIni
    // below expects bassagc=150 to arrive as 100, and its list holds neither soft nor devil beyond
    // the zero base.
    std::ofstream(folder_ / "winamp.ini", std::ios::binary)
        << "[winamp]\r\nvolume=200\r\n[Velora KDS]\r\nbassout=20\r\nbassagc=150\r\nsoft=0\r\ninverted=1\r\n"
           "devil=666\r\n";
    // The preset uses plain LF line ends.
    std::ofstream(folder_ / "Rock.velora", std::ios::binary) << "[Velora KDS preset]\nbassout=70\ndry=80\n";
    std::ofstream(folder_ / "fresh.ini", std::ios::binary) << "[Velora KDS]\nbassout=20\n";
    const std::string ini = folder_ / "winamp.ini", preset = folder_ / "Rock.velora";
    InputValues everyInputZero;
    // A settings file or preset replaces every input: any key it does not name reads as 0, not as
    // the default.
    for (const EngineInputInfo& info : EngineInputTable()) everyInputZero.push_back({info.key, 0});
    const InputValues fromIni = Then(everyInputZero, {{"bassout", 20}, {"bassagc", 100}, {"inverted", 1}});
    // A preset sets every key but "inverted"; those it lacks read as 0.
    const InputValues fromPreset =
        Then(everyInputZero, {{"bassout", 70}, {"dry", 80}, {"inverted", 1}, {"bassagc", 10}});
    // Each row holds a name, the extra arguments and the expected engine inputs. An empty list
    // means the settings defaults. The second and third rows put --set or --preset before
    // --settings, so the order on the command line does not decide which source wins.
    const std::tuple<const char*, std::vector<std::string>, InputValues> runs[] = {
        {"settings", {"--settings", ini}, fromIni},
        {"set wins wherever it stands", {"--set", "dry=30", "--settings", ini}, Then(fromIni, {{"dry", 30}})},
        {"preset over settings, inverted kept", {"--preset", preset, "--settings", ini, "--set", "bassagc=10"},
         fromPreset},
        {"unsaved section gives the defaults", {"--settings", folder_ / "fresh.ini"}, {}},
    };
    for (const auto& [name, arguments, expected] : runs)
        EXPECT_EQ(Process(arguments).samples, EnhanceWithEngine(input_.samples, 2, 44100, expected)) << name;
    // The run repeats without --quiet so the warning is printed. Only stderr is checked.
    const VeloraRun unsaved = RunVelora({"process", folder_ / "in.wav",
                                         folder_ / "out.wav", "--settings", folder_ / "fresh.ini"});
    EXPECT_NE(unsaved.err.find("warning: '" + (folder_ / "fresh.ini") + "' holds no \"Velora KDS\" section"),
              std::string::npos) << unsaved.err;
}

// A mono input at 22,050 Hz must come out mono at the same rate.
TEST_F(ProcessCommand, MonoStaysMono) {
    input_.channels = 1;
    input_.sampleRate = 22050;
    input_.samples = TestSignal(30000, 1);
    WriteSound(folder_ / "in.wav", input_, kWav16);
    const Sound out = Process({});
    EXPECT_EQ(out.channels, 1);
    EXPECT_EQ(out.sampleRate, 22050);
    EXPECT_EQ(out.samples, EnhanceWithEngine(input_.samples, 1, 22050));
}

TEST_F(ProcessCommand, FlacInWavOut) {
    input_.samples = TestSignal(40000, 2);
    input_.sampleRate = 48000;
    WriteSound(folder_ / "in.flac", input_, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // Without --quiet stdout may hold the summary, so only the exit code and the file are checked.
    // The WAV output takes its rate, 48000, from the FLAC input.
    const VeloraRun run = RunVelora({"process", folder_ / "in.flac", folder_ / "out.wav", "--as-player"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Sound out = ReadSound(folder_ / "out.wav");
    EXPECT_EQ(out.format, kWav16);
    EXPECT_EQ(out.sampleRate, 48000);
    EXPECT_EQ(out.samples, EnhanceWithEngine(input_.samples, 2, 48000));
}

TEST_F(ProcessCommand, OutputFormatFollowsTheExtension) {
    WriteStereoInput();
    const Sound lossless = Process({}, "out.flac");
    EXPECT_EQ(lossless.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(lossless.samples, EnhanceWithEngine(input_.samples, 2, 44100));
    // The extension is matched regardless of case. Vorbis is lossy, so only its frame count is
    // compared, not its samples.
    EXPECT_EQ(Process({}, "out.AIFF").format, SF_FORMAT_AIFF | SF_FORMAT_PCM_16);
    const Sound vorbis = Process({}, "out.ogg");
    EXPECT_EQ(vorbis.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    EXPECT_EQ(vorbis.Frames(), input_.Frames());
}

TEST_F(ProcessCommand, SummaryNamesTheWrittenFileUnlessQuiet) {
    WriteStereoInput();
    const VeloraRun run = RunVelora({"process", folder_ / "in.wav", folder_ / "out.flac"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // For example: FLAC 16-bit, 44100 Hz stereo, 66150 frames reported as 1.5 s.
    EXPECT_EQ(run.out, "wrote '" + folder_ / "out.flac" + "': FLAC 16-bit, 44100 Hz stereo, 1.5 s\n");
    EXPECT_EQ(run.err, "");
}

// A new output gets the permissions of any new file; a replaced one keeps its own, and a symbolic
// link keeps pointing at its file, which the result replaces.
TEST_F(ProcessCommand, ReplacesAnExistingOutputAsItWasAndLeavesNoTemporary) {
    WriteStereoInput();
    // With mask 002 a new file gets 0666 & ~002 = 0664. The caller's mask is restored right after.
    const mode_t callersMask = ::umask(002);
    Process({});
    ::umask(callersMask);
    EXPECT_EQ(std::filesystem::status(folder_ / "out.wav").permissions(), std::filesystem::perms(0664));
    std::filesystem::permissions(folder_ / "out.wav", std::filesystem::perms(0600));
    std::filesystem::create_directory(folder_ / "real");
    // The link's target first holds an unrelated file: 100 mono samples at 8 kHz.
    WriteSound(folder_ / "real/out.wav", Sound{8000, 1, std::vector<int16_t>(100, 7)}, kWav16);
    std::filesystem::create_symlink("real/out.wav", folder_ / "link.wav");
    EXPECT_EQ(Process({}).Frames(), input_.Frames());
    EXPECT_EQ(Process({}, "link.wav").Frames(), input_.Frames());
    EXPECT_EQ(std::filesystem::status(folder_ / "out.wav").permissions(), std::filesystem::perms(0600));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.wav"));
    // After writing through link.wav, the target holds the same result as out.wav.
    EXPECT_EQ(ReadSound(folder_ / "real/out.wav").samples, ReadSound(folder_ / "out.wav").samples);
    // Only these entries may remain, so no temporary file from either replacement is left in the
    // folder.
    EXPECT_EQ(folder_.Entries(), (std::set<std::string>{"in.wav", "out.wav", "link.wav", "real"}));
}

TEST_F(ProcessCommand, ProgressBarOnlyOnATerminalForLongFilesUnlessQuiet) {
    input_.samples = TestSignal(6 * 44100, 2);
    WriteSound(folder_ / "long.wav", input_, kWav16);
    // The long file is 6 s and the short one 2 s. The bar appears for the first and not the
    // second.
    WriteSound(folder_ / "short.wav", Sound{44100, 2, TestSignal(2 * 44100, 2)}, kWav16);

    const VeloraRun shown = RunVeloraOnTerminal({"process", folder_ / "long.wav", folder_ / "out.wav"});
    EXPECT_EQ(shown.exitCode, 0);
    // The bar redraws with a carriage return on stderr and ends at 100%. The summary on stdout
    // still reports 6.0 s.
    EXPECT_NE(shown.err.find("\r[#"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("] 100%"), std::string::npos) << shown.err;
    EXPECT_NE(shown.out.find("6.0 s"), std::string::npos) << shown.out;

    const VeloraRun quiet = RunVeloraOnTerminal({"process", folder_ / "long.wav", folder_ / "out.wav", "--quiet"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(RunVeloraOnTerminal({"process", folder_ / "short.wav", folder_ / "out.wav"}).err, "");
    // Not a terminal: no bar, however long the file.
    EXPECT_EQ(RunVelora({"process", folder_ / "long.wav", folder_ / "out.wav"}).err, "");
}

// Floating-point files hold full scale as 1.0 and may go beyond it: they must reach the engine
// scaled to 16 bits and limited, neither as near silence nor wrapped around to the other sign.
TEST(AudioFiles, FloatSamplesAreScaledAndLimited) {
    ScratchFolder folder;
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open((folder / "loud.wav").c_str(), SFM_WRITE, &info);
    // Expected results: 0.5 → 16384 and −0.25 → −8192 scale by 32768. 1.5 and −3.0 are limited to
    // 32767 and −32768. 32767/32768 lands exactly on 32767.
    const float values[] = {0.5f, -0.25f, 1.5f, -3.0f, 32767.0f / 32768.0f};
    sf_writef_float(file, values, 5);
    sf_close(file);

    AudioReader reader(folder / "loud.wav");
    int16_t samples[5] = {};
    ASSERT_EQ(reader.Read(samples, 5), 5);
    EXPECT_EQ(samples[0], 16384);
    EXPECT_EQ(samples[1], -8192);
    EXPECT_EQ(samples[2], 32767);
    EXPECT_EQ(samples[3], -32768);
    EXPECT_EQ(samples[4], 32767);
    // And back for the lossy encoders, -32768 exactly at full scale.
    EXPECT_EQ(FloatFromSample(-32768), -1.0f);
    EXPECT_EQ(FloatFromSample(16384), 0.5f);
}

// A tone on the left and silence on the right must stay that way through the lossy encoders.
TEST(AudioFiles, LossyStereoKeepsTheChannelsApart) {
    ScratchFolder folder;
    std::vector<int16_t> samples(2 * 44100);
    for (size_t frame = 0; frame < 44100; ++frame) {
        // Only the left channel gets a 440 Hz tone of amplitude 8000. The right values keep their
        // zero initial value.
        samples[2 * frame] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * frame / 44100.0));
    }
    for (const char* name : {"tone.mp3", "tone.ogg"}) {
        {
            // The writer lives in an inner scope, so Commit runs and the writer is destroyed
            // before the file is read back.
            AudioWriter writer(folder / name, *OutputFormatForPath(name), 44100, 2);
            writer.Write(samples.data(), 44100);
            writer.Commit();
        }
        const Sound sound = ReadSound(folder / name);
        double left = 0, right = 0;
        for (int64_t frame = 0; frame < sound.Frames(); ++frame) {
            left += std::abs(sound.samples[2 * frame]);
            right += std::abs(sound.samples[2 * frame + 1]);
        }
        // A sine of amplitude 8000 averages 8000 × 2/π ≈ 5093 in absolute value, above 4000. A
        // right channel under 50 shows little leakage from left.
        EXPECT_GT(left / sound.Frames(), 4000) << name;
        EXPECT_LT(right / sound.Frames(), 50) << name;
    }
}

}  // namespace
