/*
 * Writes an animation project as one line of eight quoted fields joined by commas, and reads such
 * a line back. On reading, ProjectReading takes the bytes in pieces, chooses the encoding from the
 * first one, decodes UTF-16 and hands the text to FieldReader; projectFrom() then builds the
 * project from the fields found. Pieces must come in file order, and finish() once after the last.
 * The dialog functions near the end wrap both directions and show failures as messages.
 */
#include "core/animation/project_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/safe_file.h"
#include "core/text/text.h"

namespace quillon {

namespace {

constexpr std::size_t PlainFieldCount = PlainProjectFields;
constexpr std::size_t ColumnCount = 5;
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Finds the eight fields of a record in bytes fed piece by piece. Keeps fields 1 to 3 and the
// first MaxProjectImages entries of fields 4 to 8 and counts the entries of field 4; a text
// longer than MaxProjectTextBytes, or a record longer than MaxProjectRecordBytes, marks the bytes
// as no project. So what it holds and what it reads are bounded whatever the file is.
class FieldReader {
public:
    // Room for the largest number of entries append() will store, so the columns do not grow while
    // reading.
    FieldReader() {
        for (auto& column : columns_) column.reserve(MaxProjectImages);
    }

    bool done() const { return field_ == ProjectFieldCount; }
    bool notAProject() const { return notAProject_; }

    // False once the eighth field is read, or the bytes are no project: nothing more is needed.
    bool feed(std::string_view bytes) {
        for (const char c : bytes) {
            if (done() || notAProject_) return false;
            // Counts every byte stepped through, including skipped spaces, text after a closing
            // quote and entries past the image limit. For UTF-16 files these are the bytes after
            // decoding.
            if (++bytes_ > MaxProjectRecordBytes) {
                notAProject_ = true;
                return false;
            }
            step(c);
        }
        return !done() && !notAProject_;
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

    // One character moves the state machine one step. For example, "a,b" in quotes followed by x,
    // a comma, c d, a space and a line end gives two fields: a,b (the comma is inside quotes and x
    // is dropped) and c d (the last space is dropped).
    void step(char c) {
        switch (state_) {
        case State::AfterCarriageReturn:
            // The carriage return has already ended its field. Any character but a line feed is
            // handled as the start of the next field, and the state must be reset first because a
            // space returns without setting it.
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
                // Spaces are counted, not stored, until another character shows that they lie
                // inside the text; those still pending when the field ends are dropped.
                ++pendingSpaces_;
                return;
            }
            if (endsField(c)) return;
            flushSpaces();
            append(c);
            return;
        case State::Quoted:
            // A quote ends the text whatever follows it; there is no doubled-quote escape. Commas,
            // line ends and spaces before it are kept as text.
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
        // Must come after endField(), which sets the state to Start; a carriage return needs its
        // own state so that a following line feed does not end a second, empty field.
        state_ = c == '\r' ? State::AfterCarriageReturn : State::Start;
        return true;
    }

    void endField() {
        pendingSpaces_ = 0;  // trailing spaces of an unquoted field
        length_ = 0;
        state_ = State::Start;
        ++field_;
        // A list field opens with one empty entry so that append() has a last entry to write to.
        // An empty fourth field therefore counts as one image, and "a|b" as two.
        if (field_ >= PlainFieldCount && field_ < ProjectFieldCount) {
            columns_[field_ - PlainFieldCount].emplace_back();
            entry_ = 0;
            if (field_ == PlainFieldCount) imageEntries_ = 1;
        }
    }

    void flushSpaces() {
        for (; pendingSpaces_ > 0; --pendingSpaces_) append(' ');
    }

    // In the list fields "|" starts a new entry and restarts the length, so the text limit applies
    // to each entry and not to the whole list. In the plain fields "|" is an ordinary character.
    void append(char c) {
        if (field_ >= PlainFieldCount && c == '|') {
            ++entry_;
            length_ = 0;
            if (field_ == PlainFieldCount) ++imageEntries_;
            // Entries past the limit are still counted and measured but not stored, which lets
            // projectFrom() report how many rows were left out.
            if (entry_ < MaxProjectImages) columns_[field_ - PlainFieldCount].emplace_back();
            return;
        }
        // Checked before storing: a text of exactly MaxProjectTextBytes passes, and the next byte
        // marks the record as no project.
        if (++length_ > MaxProjectTextBytes) {
            notAProject_ = true;
            return;
        }
        if (field_ < PlainFieldCount) plain_[field_] += c;
        else if (entry_ < MaxProjectImages) columns_[field_ - PlainFieldCount].back() += c;
    }

    State state_ = State::Start;
    // Counted from 0: first the plain fields, then the list columns; ProjectFieldCount means the
    // record is complete and no further field may be written.
    std::size_t field_ = 0;
    std::size_t pendingSpaces_ = 0;
    std::size_t entry_ = 0;
    std::size_t length_ = 0;  // of the text under way
    std::size_t bytes_ = 0;
    bool notAProject_ = false;
    std::array<std::string, PlainFieldCount> plain_;
    std::array<std::vector<std::string>, ColumnCount> columns_;
    std::size_t imageEntries_ = 0;
};

// Uses the reader up: the plain texts are moved out and the entries may be rewritten in place, so
// call it once.
AnimationProject projectFrom(FieldReader& reader) {
    reader.finish();
    auto& plain = reader.plain();
    auto& columns = reader.columns();

    // Pointers to every stored text, so that the encoding is decided for the file as a whole. A
    // single lone byte 0xE9 makes all texts be converted from Windows-1252, even those that would
    // pass as UTF-8. The conversion must come before the texts are moved below.
    std::vector<std::string*> texts;
    for (std::string& text : plain) texts.push_back(&text);
    for (auto& column : columns)
        for (std::string& entry : column) texts.push_back(&entry);
    // Files made on Windows hold their code page's bytes: one text that is not UTF-8 marks the file.
    const bool utf8 =
        std::all_of(texts.begin(), texts.end(), [](const std::string* text) { return isValidUtf8(*text); });
    if (!utf8)
        for (std::string* text : texts) *text = windows1252ToUtf8(*text);

    AnimationProject project;
    project.width = std::move(plain[0]);
    project.height = std::move(plain[1]);
    project.loops = std::move(plain[2]);
    // The image column alone sets the number of rows: with two entries more than the limit, the
    // limit is kept and rowsLeftOut is 2.
    const std::size_t rows = std::min(reader.imageEntries(), MaxProjectImages);
    project.rowsLeftOut = reader.imageEntries() - rows;
    // A column shorter than the image column gives empty texts for the rows it lacks; entries
    // beyond the last row are ignored.
    const auto entry = [&](std::size_t column, std::size_t row) {
        return row < columns[column].size() ? std::string_view(columns[column][row]) : std::string_view();
    };
    // The file keeps sounds before transitions and links, while a row takes the sound last, hence
    // the column order 0, 1, 3, 4, 2.
    for (std::size_t row = 0; row < rows; ++row)
        project.images.push_back({entry(0, row), entry(1, row), entry(3, row), entry(4, row), entry(2, row)});
    return project;
}

// How the file's text is encoded, from its first bytes (a whole file, or a first piece of at
// least four bytes).
enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian, Utf32 };

// Also removes a UTF-8 or UTF-16 mark from the caller's view. The UTF-32 marks are tested first
// because the little-endian one begins with the same two bytes as the UTF-16 one. Their lengths
// are given explicitly since they contain zero bytes.
Encoding encodingOf(std::string_view& start) {
    if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        start.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return Encoding::Utf32;
    // If the mark stayed, it would open the first field as unquoted text, and the quotes after it
    // would be read as part of that text.
    if (start.starts_with(Utf8Bom)) start.remove_prefix(Utf8Bom.size());
    else if (start.starts_with("\xFF\xFE")) return start.remove_prefix(2), Encoding::Utf16LittleEndian;
    else if (start.starts_with("\xFE\xFF")) return start.remove_prefix(2), Encoding::Utf16BigEndian;
    return Encoding::Bytes;
}

// UTF-16 to UTF-8, piece by piece: a unit or a surrogate pair cut between pieces waits for the
// rest; a lone surrogate becomes U+FFFD.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // The returned view points into out_ and is good only until the next decode() or finish().
    std::string_view decode(std::string_view bytes) {
        out_.clear();
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (!haveByte_) {
                first_ = byte;
                haveByte_ = true;
                continue;
            }
            haveByte_ = false;
            // The first byte of a pair is the high half in big-endian text and the low half
            // otherwise: little-endian 0x41 0x00 gives 0x0041.
            const char32_t unit = bigEndian_ ? (first_ << 8 | byte) : (byte << 8 | first_);
            take(unit);
        }
        return out_;
    }

    // What an odd last byte or a high surrogate at the end leaves.
    std::string_view finish() {
        out_.clear();
        if (high_ || haveByte_) appendUtf8(out_, 0xFFFD);
        high_ = 0;
        haveByte_ = false;
        return out_;
    }

private:
    void take(char32_t unit) {
        // Zero means no high surrogate is waiting. A pair is joined into one code point: 0xD83D
        // and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (high_) {
            const char32_t high = high_;
            high_ = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                appendUtf8(out_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            // The waiting surrogate had no partner. The current unit is still handled below, and
            // may itself be a high surrogate that starts a new pair.
            appendUtf8(out_, 0xFFFD);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) high_ = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF) appendUtf8(out_, 0xFFFD);
        else appendUtf8(out_, unit);
    }

    bool bigEndian_;
    bool haveByte_ = false;
    unsigned first_ = 0;
    char32_t high_ = 0;
    std::string out_;
};

// Feeds a file's pieces to the field reader in the file's encoding.
class ProjectReading {
public:
    // False once nothing more is needed.
    bool feed(std::string_view piece) {
        // The encoding is decided once, so the first piece must hold at least four bytes unless
        // the whole file is shorter.
        if (first_) {
            first_ = false;
            encoding_ = encodingOf(piece);
            if (encoding_ == Encoding::Utf32) return false;
            if (encoding_ != Encoding::Bytes) utf16_.emplace(encoding_ == Encoding::Utf16BigEndian);
        }
        return reader_.feed(utf16_ ? utf16_->decode(piece) : piece);
    }

    ProjectReadResult finish() {
        // The decoder's leftover goes in before the check, since it can still push a text over its
        // limit.
        if (utf16_) reader_.feed(utf16_->finish());
        if (encoding_ == Encoding::Utf32 || reader_.notAProject()) return fail(std::string(NotAProjectReason));
        return projectFrom(reader_);
    }

private:
    FieldReader reader_;
    bool first_ = true;
    Encoding encoding_ = Encoding::Bytes;
    std::optional<Utf16Decoder> utf16_;
};

// An error number of zero is reported as an input/output error, so that a failure does not read as
// success.
std::string reasonOf(int error) { return std::generic_category().message(error ? error : EIO); }

// Closes the descriptor on every way out of the reading function. It must not be copied, as each
// copy would close the same number.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

std::string notRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return reasonOf(EISDIR);
    const char* kind = S_ISCHR(mode)    ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "not a plain file";
    return std::string("Not a regular file (") + kind + ")";
}

}  // namespace

// Joins the fields in the order projectFrom() expects. The texts go in without escaping, so a
// double quote inside one ends its field on reading; projectKeepWarning() names such texts in the
// plain fields.
std::string animationProjectRecord(const AnimationSettings& settings, const AnimationColumns& columns) {
    const std::string_view fields[ProjectFieldCount] = {
        settings.width, settings.height, settings.loops,      columns.images,
        columns.pauses, columns.sounds,  columns.transitions, columns.urls,
    };
    // Two bytes for the line end, and two quotes and a comma for each field; one byte more than
    // needed, as the first field has no comma.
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

SaveResult writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings,
                                 const AnimationColumns& columns, const SaveOptions& options) {
    return saveFile(path, animationProjectRecord(settings, columns), options);
}

SaveResult writeAnimationProject(const std::filesystem::path& path, const AnimationSettings& settings,
                                 const SaveOptions& options) {
    return writeAnimationProject(path, settings, joinAnimationColumns(settings.images), options);
}

ProjectReadResult animationProjectFromBytes(std::string_view bytes) {
    ProjectReading reading;
    // The result can be ignored: there is no further piece to hold back, and finish() reports
    // bytes that are no project.
    reading.feed(bytes);
    return reading.finish();
}

ProjectReadResult readAnimationProjectFile(const std::filesystem::path& path) {
    removeSaveLeftovers(path);
    // Only a regular file is opened: a FIFO would wait for a writer, and a device never ends.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return fail(reasonOf(errno));
    if (!S_ISREG(status.st_mode)) return fail(notRegularReason(status.st_mode));
    // Without O_NONBLOCK, opening a FIFO that took the name after the check above could wait for a
    // writer; this way the open returns and the second check refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(reasonOf(errno));
    const Descriptor closing{fd};
    // The name may have been given to something else since it was looked at.
    if (::fstat(fd, &status) != 0) return fail(reasonOf(errno));
    if (!S_ISREG(status.st_mode)) return fail(notRegularReason(status.st_mode));

    ProjectReading reading;
    std::string buffer(64 * 1024, '\0');
    for (;;) {
        // A whole piece, so that the first one holds any byte order mark.
        std::size_t count = 0;
        while (count < buffer.size()) {
            const ssize_t got = ::read(fd, buffer.data() + count, buffer.size() - count);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return fail(reasonOf(errno));
            if (got == 0) break;
            count += static_cast<std::size_t>(got);
        }
        // A piece that is not full means the end of the file. 150,000 bytes come as 65,536, 65,536
        // and 18,928, unless the record is complete earlier; a file of exactly 65,536 bytes takes
        // a second, empty round.
        if (!reading.feed(std::string_view(buffer.data(), count)) || count < buffer.size()) break;
    }
    return reading.finish();
}

// Replaces only these four settings and keeps the others. Rows left out are not reported here;
// that is up to the caller.
void applyAnimationProject(const AnimationProject& project, AnimationSettings& settings) {
    settings.width = project.width;
    settings.height = project.height;
    settings.loops = project.loops;
    settings.images = project.images;
}

std::string projectOpenFailureMessage(std::string_view path, std::string_view reason) {
    return "The animation file " + quotedName(path, '"') + " could not be opened: " + std::string(reason) + ".";
}

std::string projectSaveFailureMessage(std::string_view path, std::string_view reason) {
    return "The animation could not be saved as " + quotedName(path, '"') + ": " + std::string(reason) + ".";
}

std::string projectRowsLeftOutMessage(std::string_view path, std::size_t rowsLeftOut) {
    // Right only when rows were left out, because then exactly MaxProjectImages were kept; callers
    // check for that first.
    const std::size_t total = rowsLeftOut + MaxProjectImages;
    return "The animation file " + quotedName(path, '"') + " holds " + std::to_string(total) +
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

// The dialog object comes from the caller and may hold texts of an earlier use, so they are set
// anew before each showing.
void prepareProjectDialog(DialogObject& dialog) {
    dialog.fileName.clear();
    dialog.filter = std::string(AnimationProjectFilter);
    dialog.filterIndex = AnimationProjectFilterIndex;
}

}  // namespace

// Lists the texts that would not read back as saved, or returns nothing when there are none.
// Lengths are compared in bytes with the same limit FieldReader applies.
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
    // Skips only the separator places when the author has already been told of them; the row
    // lengths below are checked either way.
    if (!separatorsTold) {
        std::vector<std::string> rows = separatorPlaces(settings.images);
        places.insert(places.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    for (std::size_t i = 0; i < settings.images.size(); ++i) {
        const AnimationImageView row = settings.images[i];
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
                         "after it come back split or on the wrong row; a longer text keeps the file from opening "
                         "(\"not an animation project\"). The project is saved as the texts stand.");
}

SaveOutcome saveAnimationAs(const AnimationSettings& settings, const Services& services, DialogObject& dialog,
                            std::string_view caption, std::string_view filter) {
    prepareProjectDialog(dialog);
    dialog.filter = std::string(filter);
    if (!services.dialogs.showSave(dialog)) return SaveOutcome::Cancelled;
    const std::string path = dialog.fileName;
    const SaveResult saved = saveFileAsking(
        path, animationProjectRecord(settings, joinAnimationColumns(settings.images)), services.messages, caption);
    // A read-only refusal counts as a cancel and shows no message here, unlike the other failures.
    if (!saved && saved.error().kind == SaveError::Kind::ReadOnly) return SaveOutcome::Cancelled;
    if (!saved) {
        services.messages.show(projectSaveFailureMessage(path, saved.error().reason));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// The settings change only after a successful read, so a cancel or a failure leaves them as they
// were. Leaving out rows still counts as opened.
bool openAnimationProject(AnimationSettings& settings, const Services& services, DialogObject& dialog) {
    prepareProjectDialog(dialog);
    if (!services.dialogs.showOpen(dialog)) return false;
    // The lambda limits the busy pointer to the reading, so that it has ended before a message is
    // shown.
    const ProjectReadResult read = [&] {
        const HourglassScope busy(services.pointer);
        return readAnimationProjectFile(dialog.fileName);
    }();
    if (!read) {
        services.messages.show(projectOpenFailureMessage(dialog.fileName, read.message()));
        return false;
    }
    applyAnimationProject(*read, settings);
    if (read->rowsLeftOut > 0) services.messages.show(projectRowsLeftOutMessage(dialog.fileName, read->rowsLeftOut));
    return true;
}

}  // namespace quillon
