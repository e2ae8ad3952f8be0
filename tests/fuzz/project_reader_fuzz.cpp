// The animation project reader on any bytes, and the writer's record read back.
//
// Any bytes: a project, or "not an animation project" only for bytes past the reader's bounds or a
// UTF-32 text; a project has at most MaxProjectImages rows and at least one, never more rows than
// the file's "|" separators allow, every text valid UTF-8, no longer than its bytes can decode to
// nor than MaxProjectTextBytes.
// The same bytes also make a project (texts without '"' or '|'), whose written record must read
// back as the same width, height, loop text and rows, empty entries as their placeholders.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/project_file.h"
#include "core/text/text.h"
#include "fuzz_check.h"

using quillon::fuzz::require;

namespace {

using namespace quillon;

void checkRead(std::string_view bytes) {
    const ProjectReadResult read = animationProjectFromBytes(bytes);
    if (!read.ok()) {
        require(read.message() == NotAProjectReason, "bytes that are no project say so");
        require(bytes.size() * 3 / 2 > MaxProjectTextBytes || bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
                    bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)),
                "only long bytes or UTF-32 are no project");
        return;
    }
    const AnimationProject& project = read.value();
    require(!project.images.empty(), "the reader gives at least one row");
    require(project.images.size() <= MaxProjectImages, "the reader gives at most 31 rows");
    const std::size_t separators = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '|'));
    require(project.images.size() + project.rowsLeftOut <= separators + 1,
            "no more rows than the file's separators allow");
    require(project.rowsLeftOut == 0 || project.images.size() == MaxProjectImages,
            "rows are left out only past the limit");

    const std::size_t longest = 3 * bytes.size();
    auto checkText = [&](std::string_view text) {
        require(isValidUtf8(text), "every text read is valid UTF-8");
        require(text.size() <= longest, "no text is longer than the file's bytes decode to");
        require(text.size() <= 3 * MaxProjectTextBytes, "no text is longer than the reader keeps");
    };
    for (const std::string_view text : {project.width, project.height, project.loops}) checkText(text);
    for (const AnimationImageView row : project.images)
        for (const std::string_view text : {row.imageFile, row.pause, row.transition, row.url, row.sound})
            checkText(text);
}

// Cuts the bytes into texts at each 0x00 byte; '"' and '|' are taken out, the rest decoded as the
// reader decodes it, so that each text is one the record can carry.
std::vector<std::string> textsOf(std::string_view bytes) {
    std::vector<std::string> texts(1);
    for (const char c : bytes) {
        if (c == '\0') texts.emplace_back();
        else if (c != '"' && c != '|') texts.back() += c;
    }
    for (std::string& text : texts) text = textFromFileBytes(text);
    return texts;
}

void checkRoundTrip(std::string_view bytes) {
    const std::vector<std::string> texts = textsOf(bytes);
    std::size_t next = 0;
    auto take = [&]() -> std::string { return next < texts.size() ? texts[next++] : std::string(); };

    AnimationSettings settings;
    settings.width = take();
    settings.height = take();
    settings.loops = take();
    const std::size_t rows =
        std::clamp<std::size_t>((texts.size() - std::min<std::size_t>(texts.size(), 3) + 4) / 5, 1, MaxProjectImages);
    for (std::size_t i = 0; i < rows; ++i) settings.images.push_back({take(), take(), take(), take(), take()});

    const std::string record = animationProjectRecord(settings, joinAnimationColumns(settings.images));
    require(quillon::fuzz::onlyCrLf(record.substr(record.size() - 2)), "the record ends with CR LF");
    const ProjectReadResult read = animationProjectFromBytes(record);
    require(read.ok(), "a written record is a project");
    const AnimationProject& project = read.value();
    require(project.width == settings.width && project.height == settings.height && project.loops == settings.loops,
            "width, height and loop text read back");
    require(project.images.size() == rows && project.rowsLeftOut == 0, "every row reads back");
    for (std::size_t i = 0; i < rows; ++i) {
        AnimationImage expected = settings.images[i];
        if (expected.pause.empty()) expected.pause = "100";
        for (std::string* entry : {&expected.transition, &expected.url, &expected.sound})
            if (entry->empty()) *entry = "null";
        require(project.images[i] == expected, "each row reads back, empty entries as their placeholders");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkRead(bytes);
    checkRoundTrip(bytes);
    return 0;
}
