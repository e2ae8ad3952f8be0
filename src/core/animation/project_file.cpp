#include "core/animation/project_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "core/shell/safe_file.h"
#include "core/text/text.h"

namespace quillon {

namespace {

constexpr std::size_t PlainFieldCount = 3;
constexpr std::size_t ColumnCount = 5;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Finds the eight fields of a record in bytes fed piece by piece. Keeps fields 1 to 3 and the
// first MaxProjectImages entries of fields 4 to 8, each up to MaxProjectTextBytes, and counts the
// entries of field 4; so what it holds is bounded whatever the file is.
class FieldReader {
public:
    FieldReader() {
        for (auto& column : columns_) column.reserve(MaxProjectImages);
    }

    bool done() const { return field_ == ProjectFieldCount; }

    // False once the eighth field is read: nothing after it is needed.
    bool feed(std::string_view bytes) {
        for (const char c : bytes) {
            if (done()) return false;
            step(c);
        }
        return !done();
    }

    // The end of the file ends the field under way; missing fields are empty.
    void finish() {
        while (!done()) endField();
    }

    std::array<std::string, PlainFieldCount>& plain() { return plain_; }
    std::array<std::vector<std::string>, ColumnCount>& columns() { return columns_; }
    std::size_t imageEntries() const { return imageEntries_; }

private:
    enum class State { Start, Unquoted, Quoted, AfterQuote, AfterCarriageReturn };

    void step(char c) {
        switch (state_) {
        case State::AfterCarriageReturn:
            state_ = State::Start;
            if (c == '\n') return;  // CR LF is one line end
            [[fallthrough]];
        case State::Start:
            if (c == ' ') return;
            if (c == '"') {
                state_ = State::Quoted;
                return;
            }
            if (endsField(c)) return;
            state_ = State::Unquoted;
            append(c);
            return;
        case State::Unquoted:
            if (c == ' ') {
                ++pendingSpaces_;
                return;
            }
            if (endsField(c)) return;
            flushSpaces();
            append(c);
            return;
        case State::Quoted:
            if (c == '"') state_ = State::AfterQuote;
            else append(c);
            return;
        case State::AfterQuote:
            // Anything between the closing quote and the next separator is not part of the field.
            endsField(c);
            return;
        }
    }

    // A comma or a line end ends the field.
    bool endsField(char c) {
        if (c != ',' && c != '\r' && c != '\n') return false;
        endField();
        state_ = c == '\r' ? State::AfterCarriageReturn : State::Start;
        return true;
    }

    void endField() {
        pendingSpaces_ = 0;  // trailing spaces of an unquoted field
        state_ = State::Start;
        ++field_;
        if (field_ >= PlainFieldCount && field_ < ProjectFieldCount) {
            columns_[field_ - PlainFieldCount].emplace_back();
            entry_ = 0;
            if (field_ == PlainFieldCount) imageEntries_ = 1;
        }
    }

    void flushSpaces() {
        for (; pendingSpaces_ > 0; --pendingSpaces_) append(' ');
    }

    void append(char c) {
        if (field_ < PlainFieldCount) {
            if (plain_[field_].size() < MaxProjectTextBytes) plain_[field_] += c;
            return;
        }
        std::vector<std::string>& column = columns_[field_ - PlainFieldCount];
        if (c == '|') {
            ++entry_;
            if (field_ == PlainFieldCount) ++imageEntries_;
            if (entry_ < MaxProjectImages) column.emplace_back();
            return;
        }
        if (entry_ < MaxProjectImages && column.back().size() < MaxProjectTextBytes) column.back() += c;
    }

    State state_ = State::Start;
    std::size_t field_ = 0;
    std::size_t pendingSpaces_ = 0;
    std::size_t entry_ = 0;
    std::array<std::string, PlainFieldCount> plain_;
    std::array<std::vector<std::string>, ColumnCount> columns_;
    std::size_t imageEntries_ = 0;
};

// A text cut at the length bound may end inside a character; that part is dropped.
void dropCutCharacter(std::string& text) {
    if (text.size() < MaxProjectTextBytes) return;
    std::size_t back = 0;
    while (back < 4 && back < text.size()) {
        const auto byte = static_cast<unsigned char>(text[text.size() - 1 - back]);
        if ((byte & 0xC0u) != 0x80u) {
            const std::size_t length = byte < 0x80u ? 1 : byte >= 0xF0u ? 4 : byte >= 0xE0u ? 3 : byte >= 0xC0u ? 2 : 1;
            if (length > back + 1) text.resize(text.size() - 1 - back);
            return;
        }
        ++back;
    }
}

AnimationProject projectFrom(FieldReader& reader) {
    reader.finish();
    auto& plain = reader.plain();
    auto& columns = reader.columns();

    std::vector<std::string*> texts;
    for (std::string& text : plain) texts.push_back(&text);
    for (auto& column : columns)
        for (std::string& entry : column) texts.push_back(&entry);
    for (std::string* text : texts) dropCutCharacter(*text);
    // Files made on Windows hold their code page's bytes: one text that is not UTF-8 marks the file.
    const bool utf8 =
        std::all_of(texts.begin(), texts.end(), [](const std::string* text) { return isValidUtf8(*text); });
    if (!utf8)
        for (std::string* text : texts) *text = windows1252ToUtf8(*text);

    AnimationProject project;
    project.width = std::move(plain[0]);
    project.height = std::move(plain[1]);
    project.loops = std::move(plain[2]);
    const std::size_t rows = std::min(reader.imageEntries(), MaxProjectImages);
    project.rowsLeftOut = reader.imageEntries() - rows;
    const auto entry = [&](std::size_t column, std::size_t row) {
        return row < columns[column].size() ? std::move(columns[column][row]) : std::string();
    };
    project.images.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        AnimationImage image;
        image.imageFile = entry(0, row);
        image.pause = entry(1, row);
        image.sound = entry(2, row);
        image.transition = entry(3, row);
        image.url = entry(4, row);
        project.images.push_back(std::move(image));
    }
    return project;
}

std::string_view withoutBom(std::string_view bytes) {
    if (bytes.starts_with(Utf8Bom)) bytes.remove_prefix(Utf8Bom.size());
    return bytes;
}

std::string reasonOf(int error) { return std::generic_category().message(error); }

}  // namespace

std::string animationProjectRecord(const AnimationSettings& settings, const AnimationColumns& columns) {
    const std::string_view fields[ProjectFieldCount] = {
        settings.width, settings.height, settings.loops,      columns.images,
        columns.pauses, columns.sounds,  columns.transitions, columns.urls,
    };
    std::size_t size = 2 + ProjectFieldCount * 3;
    for (const std::string_view field : fields) size += field.size();
    std::string record;
    record.reserve(size);
    for (std::size_t i = 0; i < ProjectFieldCount; ++i) {
        if (i > 0) record += ',';
        record += '"';
        record += fields[i];
        record += '"';
    }
    record += "\r\n";
    return record;
}

std::optional<std::string> writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings,
                                                 const AnimationColumns& columns) {
    if (auto failure = saveFile(path, animationProjectRecord(settings, columns))) return std::move(failure->reason);
    return std::nullopt;
}

std::optional<std::string> writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings) {
    return writeAnimationProject(path, settings, joinAnimationColumns(settings.images));
}

AnimationProject animationProjectFromBytes(std::string_view bytes) {
    FieldReader reader;
    reader.feed(withoutBom(bytes));
    return projectFrom(reader);
}

ProjectReadResult readAnimationProjectFile(const std::filesystem::path& path) {
    ProjectReadResult result;
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        result.failure = reasonOf(errno ? errno : EIO);
        return result;
    }
    FieldReader reader;
    std::string buffer(64 * 1024, '\0');
    bool first = true;
    for (;;) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (count < buffer.size() && std::ferror(file.get())) {
            result.failure = reasonOf(errno ? errno : EIO);
            return result;
        }
        std::string_view piece(buffer.data(), count);
        if (first) piece = withoutBom(piece);
        first = false;
        if (!reader.feed(piece) || count < buffer.size()) break;
    }
    result.project = projectFrom(reader);
    return result;
}

void applyAnimationProject(const AnimationProject& project, AnimationSettings& settings) {
    settings.width = project.width;
    settings.height = project.height;
    settings.loops = project.loops;
    settings.images = project.images;
}

std::string projectOpenFailureMessage(std::string_view path, std::string_view reason) {
    return "The animation file \"" + std::string(path) + "\" could not be opened: " + std::string(reason) + ".";
}

std::string projectSaveFailureMessage(std::string_view path, std::string_view reason) {
    return "The animation could not be saved as \"" + std::string(path) + "\": " + std::string(reason) + ".";
}

std::string projectRowsLeftOutMessage(std::string_view path, std::size_t rowsLeftOut) {
    const std::size_t total = rowsLeftOut + MaxProjectImages;
    return "The animation file \"" + std::string(path) + "\" holds " + std::to_string(total) +
           " images; only the first " + std::to_string(MaxProjectImages) + " were opened and " +
           std::to_string(rowsLeftOut) + (rowsLeftOut == 1 ? " was" : " were") + " left out.";
}

std::string projectOpenUsageError(std::string_view path, std::string_view reason) {
    return "cannot read the project file " + quotedName(path) + ": " + std::string(reason);
}

std::string projectSaveUsageError(std::string_view path, std::string_view reason) {
    return "cannot write the project file " + quotedName(path) + ": " + std::string(reason);
}

namespace {

void prepareProjectDialog(DialogObject& dialog) {
    dialog.fileName.clear();
    dialog.filter = std::string(AnimationProjectFilter);
    dialog.filterIndex = AnimationProjectFilterIndex;
}

}  // namespace

std::optional<std::string> projectKeepWarning(const AnimationSettings& settings, bool separatorsTold) {
    std::vector<std::string> places;
    const auto tooLong = [](std::string_view text) { return text.size() > MaxProjectTextBytes; };
    const std::pair<std::string_view, std::string_view> fields[] = {
        {"Applet Width", settings.width}, {"Applet Height", settings.height}, {"Loop the animation", settings.loops}};
    for (const auto& [name, text] : fields) {
        if (text.find('"') != std::string_view::npos) places.push_back(std::string(name) + ": holds a double quote");
        if (tooLong(text))
            places.push_back(std::string(name) + ": longer than " + std::to_string(MaxProjectTextBytes) + " bytes");
    }
    if (!separatorsTold) {
        std::vector<std::string> rows = separatorPlaces(settings.images);
        places.insert(places.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    for (std::size_t i = 0; i < settings.images.size(); ++i) {
        const AnimationImage& row = settings.images[i];
        const std::pair<std::string_view, std::string_view> entries[] = {
            {"Image", row.imageFile}, {"Pause", row.pause}, {"Transition", row.transition},
            {"URL", row.url},         {"Sound", row.sound},
        };
        for (const auto& [column, text] : entries)
            if (tooLong(text))
                places.push_back("row " + std::to_string(i + 1) + ", " + std::string(column) + ": longer than " +
                                 std::to_string(MaxProjectTextBytes) + " bytes");
    }
    if (places.empty()) return std::nullopt;
    return placesMessage("These texts will not open again as they are saved:", places,
                         "A double quote ends its field and \"|\" separates the entries of a list, so the rows "
                         "after it come back split or on the wrong row; a longer text is cut when the project is "
                         "opened. The project is saved as the texts stand.");
}

SaveOutcome saveAnimationAs(const AnimationSettings& settings, DialogService& dialogs, DialogObject& dialog,
                            MessageBox& messages) {
    prepareProjectDialog(dialog);
    if (!dialogs.showSave(dialog)) return SaveOutcome::Cancelled;
    if (const auto failure = writeAnimationProject(dialog.fileName, settings)) {
        messages.show(projectSaveFailureMessage(dialog.fileName, *failure));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

bool openAnimationProject(AnimationSettings& settings, DialogService& dialogs, DialogObject& dialog,
                          MessageBox& messages) {
    prepareProjectDialog(dialog);
    if (!dialogs.showOpen(dialog)) return false;
    const ProjectReadResult read = readAnimationProjectFile(dialog.fileName);
    if (!read.project) {
        messages.show(projectOpenFailureMessage(dialog.fileName, read.failure));
        return false;
    }
    applyAnimationProject(*read.project, settings);
    if (read.project->rowsLeftOut > 0)
        messages.show(projectRowsLeftOutMessage(dialog.fileName, read.project->rowsLeftOut));
    return true;
}

}  // namespace quillon
