/*
 * Turns the arguments into one request per command. The first argument picks process, demo,
 * presets-to-lv2, help or version. Each command's parser walks the rest with ArgumentCursor,
 * taking options with their values and collecting other arguments as file names. Combinations of
 * options are checked only after the whole walk.
 */
#include "cli/command_line.h"

#include <charconv>

#include "cli/command_failure.h"
#include "cli/output_format.h"

namespace {

bool IsHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

// Walks the arguments of one command: options first or among the files, "--" ends the options.
class ArgumentCursor {
public:
    explicit ArgumentCursor(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }
    // Does not check bounds; callers test AtEnd first.
    std::string_view Take() { return arguments_[next_++]; }

    std::string_view TakeValueOf(std::string_view option) {
        if (AtEnd()) throw UsageError(std::string(option) + " needs a value");
        // The value is the next argument whatever it looks like, so '--out -x' names the file
        // '-x'.
        return Take();
    }

    // True for an option; false for a file name, also for every argument after "--".
    bool NextIsOption() {
        if (optionsEnded_ || AtEnd()) return false;
        const std::string_view argument = arguments_[next_];
        if (argument == "--") {
            optionsEnded_ = true;
            // "--" itself is consumed and reported as no option, so a trailing "--" leaves the
            // cursor at its end; this is why callers test AtEnd again before Take.
            ++next_;
            return false;
        }
        // A lone "-" counts as a file name, while "-h" is an option.
        return argument.size() > 1 && argument[0] == '-';
    }

private:
    std::span<const std::string_view> arguments_;
    size_t next_ = 0;
    bool optionsEnded_ = false;
};

// A whole number from 1 to `most`, the value of `option`.
int32_t ParseCount(std::string_view option, std::string_view text, int32_t most) {
    int32_t count = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no leading '+' or space, an overflow sets error, and stop != end rejects
    // trailing text: "3" gives 3, while "3x", "0" and "+3" are refused.
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1 || count > most) {
        throw UsageError(std::string(option) + " must be a whole number from 1 to " + std::to_string(most) +
                         ", got '" + std::string(text) + "'");
    }
    return count;
}

std::string ParseFormatExtension(std::string_view text) {
    if (!OutputFormatForExtension(text)) {
        throw UsageError("--format takes one of " + KnownOutputExtensions() + ", got '" + std::string(text) + "'");
    }
    return std::string(text);
}

std::string TakeFileName(ArgumentCursor& cursor, std::string_view option) {
    const std::string_view name = cursor.TakeValueOf(option);
    // An explicitly empty value such as '' is refused.
    if (name.empty()) throw UsageError(std::string(option) + " needs a file name");
    return std::string(name);
}

[[noreturn]] void RejectOption(std::string_view command, std::string_view option) {
    throw UsageError("unknown option '" + std::string(option) + "' (try 'velora " + std::string(command) +
                     " --help')");
}

CommandRequest ParseProcess(std::span<const std::string_view> arguments) {
    ProcessRequest request;
    std::vector<std::string_view> files;
    ArgumentCursor cursor(arguments);
    while (!cursor.AtEnd()) {
        if (!cursor.NextIsOption()) {
            if (!cursor.AtEnd()) files.push_back(cursor.Take());
            continue;
        }
        const std::string_view option = cursor.Take();
        // Help returns as soon as it is met; an unknown option before it still throws first.
        if (IsHelp(option)) return HelpRequest{HelpTopic::Process};
        if (option == "--set") {
            // --set may repeat; each assignment is appended in order.
            request.assignments.push_back(ParseInputAssignment(cursor.TakeValueOf(option)));
        } else if (option == "--settings") {
            request.settingsFile = TakeFileName(cursor, option);
        } else if (option == "--preset") {
            request.presetFile = TakeFileName(cursor, option);
        } else if (option == "--block") {
            request.blockFrames = ParseCount(option, cursor.TakeValueOf(option), kMaxBlockFrames);
        } else if (option == "--quiet") {
            request.quiet = true;
        } else if (option == "--as-player") {
            request.timing = StreamTiming::AsPlayer;
        } else if (option == "--gapless") {
            request.gapless = true;
        } else if (option == "--out-dir") {
            request.outFolder = TakeFileName(cursor, option);
        } else if (option == "--format") {
            request.formatExtension = ParseFormatExtension(cursor.TakeValueOf(option));
        } else if (option == "--jobs") {
            request.jobs = ParseCount(option, cursor.TakeValueOf(option), kMaxJobs);
        } else {
            RejectOption("process", option);
        }
    }
    // --out-dir switches to batch mode, which needs at least one input and allows --gapless only
    // without more than one job.
    if (!request.outFolder.empty()) {
        if (files.empty()) throw UsageError("process --out-dir needs at least one input file");
        if (request.gapless && request.jobs > 1) {
            throw UsageError("--gapless enhances the files one after the other: --jobs above 1 cannot go with it");
        }
        request.inputs.assign(files.begin(), files.end());
        return request;
    }
    // jobs is 0 only when --jobs was not given, since ParseCount never returns 0.
    if (!request.formatExtension.empty() || request.jobs != 0 || request.gapless) {
        throw UsageError("--format, --jobs and --gapless go with --out-dir (try 'velora process --help')");
    }
    // Without --out-dir exactly two files are needed: the input, then the output.
    if (files.size() != 2) {
        throw UsageError("process needs an input and an output file (try 'velora process --help')");
    }
    request.input = files[0];
    request.output = files[1];
    return request;
}

CommandRequest ParseDemo(std::span<const std::string_view> arguments) {
    std::vector<std::string_view> folders;
    ArgumentCursor cursor(arguments);
    while (!cursor.AtEnd()) {
        if (!cursor.NextIsOption()) {
            if (!cursor.AtEnd()) folders.push_back(cursor.Take());
            continue;
        }
        const std::string_view option = cursor.Take();
        if (IsHelp(option)) return HelpRequest{HelpTopic::Demo};
        RejectOption("demo", option);
    }
    if (folders.size() > 1) throw UsageError("demo takes at most one folder (try 'velora demo --help')");
    DemoRequest request;
    // With no folder the request keeps its default folder.
    if (!folders.empty()) request.folder = folders[0];
    return request;
}

CommandRequest ParsePresetsToLv2(std::span<const std::string_view> arguments) {
    PresetsToLv2Request request;
    ArgumentCursor cursor(arguments);
    while (!cursor.AtEnd()) {
        if (!cursor.NextIsOption()) {
            if (cursor.AtEnd()) continue;
            const std::string_view folder = cursor.Take();
            // A second folder is refused at once and named in the message.
            if (!request.folder.empty()) {
                throw UsageError("presets-to-lv2 takes one preset folder, got also '" + std::string(folder) + "'");
            }
            request.folder = folder;
            continue;
        }
        const std::string_view option = cursor.Take();
        if (IsHelp(option)) return HelpRequest{HelpTopic::PresetsToLv2};
        if (option == "--out") {
            request.bundle = TakeFileName(cursor, option);
        } else {
            RejectOption(kPresetsToLv2Command, option);
        }
    }
    if (request.folder.empty()) throw UsageError("presets-to-lv2 needs the folder of the preset files");
    return request;
}

}  // namespace

CommandRequest ParseCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) throw UsageError("no command given (try 'velora --help')");
    const std::string_view command = arguments[0];
    const std::span<const std::string_view> rest = arguments.subspan(1);
    // Help and version are recognised only as the first argument; after a command, '--version' is
    // rejected as an unknown option.
    if (IsHelp(command)) return HelpRequest{HelpTopic::General};
    if (command == "--version") return VersionRequest{};
    if (command == "process") return ParseProcess(rest);
    if (command == "demo") return ParseDemo(rest);
    if (command == kPresetsToLv2Command) return ParsePresetsToLv2(rest);
    throw UsageError("unknown command '" + std::string(command) + "' (try 'velora --help')");
}
