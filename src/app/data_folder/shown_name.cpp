/*
 * Makes a name fit for rich text by putting zero-width spaces into long runs without a slash, then
 * escaping its tags.
 */
#include "app/data_folder/shown_name.h"

#include "platform/widgets/rich_text.h"

namespace homeroom {

std::string ShownName(std::string_view name) {
    constexpr std::string_view Room = "\u200B";
    constexpr size_t LongestRun = 24;
    std::string breakable;
    size_t run = 0;
    for (const char byte : name) {
        // Only before the first byte of a character.
        if (run >= LongestRun && (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) {
            // Thirty plain letters get one break, after the 24th. The run counts bytes, so
            // accented names break after fewer characters.
            breakable += Room;
            run = 0;
        }
        breakable += byte;
        run = byte == '/' ? 0 : run + 1;
    }
    // Escaped last, so that no break can land inside an escape sequence.
    return widgets::EscapeTags(breakable);
}

}  // namespace homeroom
