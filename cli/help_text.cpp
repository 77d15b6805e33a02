/*
 * Builds the help and version texts that the command line asks for. Most limits and names in the
 * text, such as the lowest sample rate, the output extensions, the block limits, the settings
 * section and the preset extension, are spliced in from the constants that the code itself checks
 * against. The help text therefore follows those values when they change. The settings table is
 * generated from EngineInputTable, so a new engine input appears in the process help without
 * editing the text. HelpText chooses among the texts by topic, and General is also what any topic
 * not handled by the switch gets.
 */
#include "cli/help_text.h"

#include <cstdio>

#include "cli/demo_command.h"
#include "cli/demo_signal.h"
#include "cli/output_format.h"
#include "engine/coefficients.h"
#include "settings/engine_input_table.h"
#include "settings/preset_file.h"
#include "settings/settings_section.h"

namespace {

// The usage summary shown for plain `velora --help` and for HelpTopic::General. Unlike the other
// texts it has no spliced values, so a new command or option must be added here by hand. Its
// exit-status line must match the codes that the rest of the program returns.
const char* const kGeneral =
    "velora: the Velora audio enhancer for audio files\n"
    "\n"
    "usage:\n"
    "  velora process IN OUT [--settings FILE] [--preset FILE] [--set KEY=VALUE]...\n"
    "                 [--block FRAMES] [--as-player] [--quiet]\n"
    "  velora process IN... --out-dir DIR [--format EXT] [--jobs N | --gapless] [options as above]\n"
    "  velora demo [FOLDER]\n"
    "  velora presets-to-lv2 FOLDER [--out BUNDLE]\n"
    "  velora --help | --version\n"
    "\n"
    "commands:\n"
    "  process   enhance the audio file IN into OUT, or every IN into the folder DIR\n"
    "  demo      render a ten-second demo signal, as it is and enhanced\n"
    "  presets-to-lv2  turn the player's preset files into presets of the LV2 plug-in\n"
    "\n"
    "'velora process --help', 'velora demo --help' and 'velora presets-to-lv2 --help' tell more.\n"
    "\n"
    "exit status: 0 done, 1 the work failed, 2 the command line was wrong\n";

// Builds one row per engine input, in the table's order, so the process help lists every setting
// that --set accepts.
std::string SettingsTable() {
    std::string table;
    for (const EngineInputInfo& input : EngineInputTable()) {
        char line[128];
        // Each row is padded into columns: the key left-aligned in 16 characters, then the default
        // right-aligned in 3, then the range text left-aligned in 7. A default of 5 prints as "
        // 5". snprintf cuts a row longer than the 128-byte buffer instead of overrunning it, so a
        // very long caption is shortened rather than fatal.
        std::snprintf(line, sizeof line, "  %-16s %3d   %-7s %s\n", input.key, input.defaultValue,
                      input.IsSwitch() ? "0 or 1" : "0..100", input.caption);
        table += line;
    }
    return table;
}

// Built by concatenation: the adjacent literals merge first, and the first + with a std::string
// turns the rest into string additions. The latency figures in the text are written out as
// literals and are not taken from a constant: 199 frames at 44,100 Hz is 199 / 44100 ≈ 4.5 ms. The
// same holds for the preset's 21 keys. These numbers must be edited here if the engine's lookahead
// or the preset keys change.
std::string ProcessHelp() {
    return "usage: velora process IN OUT [--settings FILE] [--preset FILE] [--set KEY=VALUE]...\n"
           "                             [--block FRAMES] [--as-player] [--quiet]\n"
           "       velora process IN... --out-dir DIR [--format EXT] [--jobs N | --gapless]\n"
           "                      [the options above]\n"
           "\n"
           "Enhances the audio file IN into OUT with the engine of the Velora plug-in, starting from its\n"
           "power-on state with every setting at its default unless --settings, --preset or --set\n"
           "changes it.\n"
           "\n"
           "  IN   any file libsndfile reads (WAV, FLAC, Ogg Vorbis, MP3, AIFF, ...), mono or stereo,\n"
           "       at " + std::to_string(kMinSampleRate) + " Hz or more; it is read as 16-bit samples.\n"
           "  OUT  has IN's sample rate, channels and length, in the format its extension names:\n"
           "       " + KnownOutputExtensions() + ".\n"
           "       Ogg Vorbis and MP3 are lossy; every other format holds 16-bit samples.\n"
           "       OUT is written under a temporary name in its folder and renamed when complete: a run\n"
           "       that fails leaves no OUT behind and an existing OUT as it was; a replaced OUT keeps\n"
           "       its permissions (a symbolic link stays, its file is replaced). OUT must not be IN.\n"
           "\n"
           "OUT lines up with IN. The engine looks 199 frames ahead (4.5 ms at 44,100 Hz), so what\n"
           "comes out of it is that much late; velora drops those first 199 frames and at the end feeds\n"
           "the engine 199 silent frames to bring out the last ones, so every frame of OUT is the\n"
           "enhanced frame of IN at the same place, and nothing is cut off. --as-player gives instead\n"
           "what the plug-in in the player gives: the same audio 199 frames late, starting with\n"
           "silence and without IN's last 199 frames.\n"
           "\n"
           "With --out-dir every file named is an input, and each is enhanced into DIR (created if\n"
           "missing) under its own name with the extension of --format, or its own extension. The files\n"
           "are enhanced side by side, one per processor, under one progress bar; the settings apply to\n"
           "all. Each output is written as OUT above. A file that fails is named with its reason while\n"
           "the others complete, and the exit status is then 1. Two inputs that would be written to one\n"
           "output (a/x.wav and b/x.flac with --format wav), or an output that would replace its input,\n"
           "stop the run before any file is written.\n"
           "\n"
           "Each file is enhanced on its own, from the engine's power-on state. For an album that plays\n"
           "without gaps, --gapless makes the files, in the order named, one stream: the engine goes\n"
           "on from each file into the next, its gains are not restarted at a join (where they would\n"
           "click), and each output still gets exactly its input's frames, so that the outputs played\n"
           "one after the other are, sample for sample, the joined inputs enhanced at once. The files\n"
           "must share one sample rate and channel count; otherwise the run stops before any file is\n"
           "written, naming the files that differ. A file that fails ends the stream there: neither\n"
           "its output nor those after it are written (nor the output before it that still waited for\n"
           "its last frames).\n"
           "\n"
           "options:\n"
           "  --settings FILE  takes the settings from the \"" + std::string(kSettingsSection) +
           "\" section of a player's winamp.ini\n"
           "                   as the plug-in's window loads them: levels held to 0..100, a switch on\n"
           "                   for any value but 0, a missing key 0. A section the window has not\n"
           "                   saved yet (no devil=666) gives the defaults, as in the player.\n"
           "  --preset FILE    applies a preset file (NAME" + kPresetExtension +
           ") over them as the window does: its 21\n"
           "                   keys, all but \"inverted\"; a file without its section \"" + kPresetSection +
           "\"\n"
           "                   is refused\n"
           "  --set KEY=VALUE  sets one of the settings below over the files; repeat it for more (for a\n"
           "                   key given twice the last one counts)\n"
           "  --block FRAMES   frames per block handed to the engine, 1 to " + std::to_string(kMaxBlockFrames) +
           " (default " + std::to_string(kDefaultBlockFrames) + ",\n"
           "                   the player's usual block). Like the plug-in, the engine processes a block\n"
           "                   larger than its scratch copy (" + std::to_string(kMaxPieceFrames) +
           " stereo frames) in pieces. The enhanced\n"
           "                   audio is the same for any size.\n"
           "  --as-player      writes the output as the plug-in in the player makes it, 199 frames\n"
           "                   late (see above), for comparing with the player\n"
           "  --out-dir DIR    enhances every IN into the folder DIR\n"
           "  --format EXT     with --out-dir: the format of every output, by its extension\n"
           "  --jobs N         with --out-dir: files enhanced at a time, 1 to " + std::to_string(kMaxJobs) +
           " (default: one per\n"
           "                   processor)\n"
           "  --gapless        with --out-dir: the files in the order named are one stream (see above)\n"
           "  --quiet          prints nothing but errors: no progress bar, no summary\n"
           "  --help           shows this text\n"
           "\n"
           "A progress bar appears on stderr when stderr is a terminal and IN is longer than 5 seconds,\n"
           "or with --out-dir whenever stderr is a terminal.\n"
           "\n"
           "settings (key, default, range, the control of the plug-in's window that sets it):\n" +
           SettingsTable() +
           "\n"
           "examples:\n"
           "  velora process song.flac song-enhanced.wav\n"
           "  velora process talk.wav talk.ogg --set 3d=0 --set bassout=40 --set loudness=1\n"
           "  velora process song.flac song.wav --settings winamp.ini --preset Rock" + kPresetExtension +
           " --set dry=60\n"
           "  velora process album/*.flac --out-dir enhanced --format wav --preset Rock" + kPresetExtension + "\n"
           "  velora process live/*.flac --out-dir enhanced --gapless\n";
}

// The first literal is wrapped in std::string so that adding kDemoDryName and kDemoEnhancedName
// builds a string. Without the wrapper, adding a literal to a character array would be pointer
// arithmetic or would not compile.
std::string DemoHelp() {
    return std::string("usage: velora demo [FOLDER]\n"
                       "\n"
                       "Renders ten seconds of a built-in stereo groove at 44,100 Hz: a bass line, chords that\n"
                       "move between the speakers and a hi-hat on the right. Into FOLDER (default: the current\n"
                       "folder, created if missing) go\n"
                       "  ") + kDemoDryName + "       the signal as it is\n"
                       "  " + kDemoEnhancedName + "  the same signal enhanced at the default settings\n"
                       "replacing files of these names. Listen to both: the bass gets fatter, the stereo wider.\n";
}

// kPresetExtension is wrapped in std::string because it comes right after a plain literal. Adding
// the two directly would add pointers rather than join text. ProcessHelp does not need the
// wrapper, since its uses of the constant come after a std::string has already been built.
std::string PresetsToLv2Help() {
    return "usage: velora presets-to-lv2 FOLDER [--out BUNDLE]\n"
           "\n"
           "Turns the preset files NAME" + std::string(kPresetExtension) +
           " in FOLDER (the player's Plugins\\Velora folder) into LV2 presets\n"
           "of the velora.lv2 plug-in, named NAME, with the values the player's window would set: levels\n"
           "held to 0..100, a switch on for any value but 0, a missing key 0. \"inverted\" is not part of\n"
           "a preset and stays as it is in the host.\n"
           "\n"
           "  --out BUNDLE  the bundle folder to write (default ~/.lv2/velora-presets.lv2, where hosts\n"
           "                look); its manifest.ttl and presets.ttl are replaced, so run it again after\n"
           "                adding or removing presets. The folder of a plug-in (velora.lv2 itself) is\n"
           "                refused: replacing its manifest would hide the plug-in from the hosts.\n"
           "\n"
           "The presets' URIs are urn:velora:enhancer:user-preset:NAME, apart from the factory presets'\n"
           "urn:velora:enhancer:preset:NAME, so that a preset named as a factory preset shows as a\n"
           "preset of its own.\n";
}

}  // namespace

// The switch has no default, so a compiler that warns on unhandled enumerators flags a new
// HelpTopic here.
std::string HelpText(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::Process: return ProcessHelp();
        case HelpTopic::Demo: return DemoHelp();
        case HelpTopic::PresetsToLv2: return PresetsToLv2Help();
        // General breaks out of the switch rather than returning, so it shares the final return
        // with any out-of-range topic value.
        case HelpTopic::General: break;
    }
    return kGeneral;
}

// VELORA_VERSION is a macro that must expand to a C string; the result reads "velora " + that
// value + newline.
std::string VersionText() { return std::string("velora ") + VELORA_VERSION + "\n"; }
