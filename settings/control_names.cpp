/*
 * Derives each engine input's symbol from its settings key, renaming only "3d", and its name from
 * its caption, putting the page in front unless the page is "Settings" or already appears in the
 * caption.
 */
#include "settings/control_names.h"

#include <string_view>

#include "settings/ascii_case.h"

namespace {

// Tries every start position in the caption, ignoring ASCII case; an empty page always matches,
// and a page longer than the caption never does.
bool NamesPage(std::string_view caption, std::string_view page) {
    for (size_t start = 0; start + page.size() <= caption.size(); ++start) {
        if (SameIgnoringAsciiCase(caption.substr(start, page.size()), page)) return true;
    }
    return false;
}

}  // namespace

std::string ControlPortSymbol(const EngineInputInfo& input) {
    const std::string_view key = input.key;
    return key == "3d" ? "wide3d" : std::string(key);
}

std::string ControlPortName(const EngineInputInfo& input) {
    const std::string_view page = input.page;
    std::string caption = input.caption;
    if (page == "Settings" || NamesPage(caption, page)) return caption;
    // "Color" reads "Bass color"; an abbreviation such as "AGC" keeps its capitals.
    if (caption.size() > 1 && caption[1] >= 'a' && caption[1] <= 'z') caption[0] = AsciiLower(caption[0]);
    return std::string(page) + " " + caption;
}
