#include "core/codegen/browse.h"

#include <cstdint>

namespace quillon {

std::optional<std::string> browseForFile(std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                                         RememberFile remember) {
    dialog.filter = std::string(filter);
    dialog.filterIndex = 2;
    dialog.title = "Browse...";
    dialog.cancelError = true;
    const bool chosen = dialogs.showOpen(dialog);
    const std::string path = dialog.fileName;
    if (remember == RememberFile::Forget) dialog.fileName.clear();
    if (!chosen) return std::nullopt;
    return bareFileName(path);
}

std::string bareFileName(std::string_view path) {
    const auto separator = path.find_last_of("\\/");
    const auto afterDrive = separator == std::string_view::npos && path.size() >= 2 && path[1] == ':' ? 2 : 0;
    return lowerCase(separator == std::string_view::npos ? path.substr(afterDrive) : path.substr(separator + 1));
}

namespace {

char32_t lowerLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1, not the multiplication sign
    if (c == 0x130) return U'i';                                   // I with dot above
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0 ? c + 1 : c;  // pairs, capital first
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0 ? c + 1 : c;
    if (c == 0x178) return 0xFF;  // Y with diaeresis
    if (c >= 0x179 && c <= 0x17E) return c % 2 == 1 ? c + 1 : c;
    if (c == 0x386) return 0x3AC;  // Greek, with and without tonos
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Cyrillic
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

// The length of the UTF-8 sequence starting at `at` and its code point, or 0 when the bytes
// there are not a well-formed sequence.
std::size_t decode(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = decode(text, at, code);
        if (length == 0) {
            lower += text[at++];
            continue;
        }
        const char32_t lowered = lowerLetter(code);
        if (lowered == code) lower.append(text.substr(at, length));
        else encode(lowered, lower);
        at += length;
    }
    return lower;
}

}  // namespace quillon
