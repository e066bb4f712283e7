// Feeds arbitrary bytes to the font reader as a font file, then checks what
// it promises: a font it refuses says why, and a font it takes answers every
// metric a label asks for (advances with and without kerning, line height)
// with finite numbers, for common letters, characters the font lacks, values
// that are no characters, and characters taken from the input itself. The
// sanitizers catch any read past the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/media/Font.h"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string failure;
    const auto font = engine::Font::fromBytes(std::string(reinterpret_cast<const char*>(data), size), &failure);
    if (!font) {
        check(!failure.empty());
        return 0;
    }
    std::vector<char32_t> text = {U'A', U'V',  U'T',    U'o',     U'W',     U'a',      U' ',
                                  U'é', U'日', 0x1F3E8, 0x10FFFF, 0x110000, 0xFFFFFFFF};
    // The input's last bytes as characters: they reach map entries no fixed list does.
    for (size_t i = size >= 16 ? size - 16 : 0; i + 1 < size; i += 2) {
        text.push_back(static_cast<char32_t>(data[i] << 8 | data[i + 1]));
    }
    for (char32_t first : text) {
        check(std::isfinite(font->advance(first, 0, 40)));
        for (char32_t next : text) {
            check(std::isfinite(font->advance(first, next, 40)));
        }
    }
    check(std::isfinite(font->lineHeight(40)));
    return 0;
}
