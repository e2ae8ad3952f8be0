#include "cli/settings_json.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/text/text.h"

namespace quillon::cli {

namespace {

namespace od = simdjson::ondemand;

// Where reading stopped, as line and column (both from 1, the column counted in bytes).
std::string position(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < offset; ++at) {
        if (text[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

std::size_t firstInvalidUtf8(std::string_view text) {
    // Halving finds the first byte at which the text stops being valid UTF-8.
    std::size_t good = 0;
    std::size_t bad = text.size();
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (isValidUtf8(text.substr(0, middle))) good = middle;
        else bad = middle;
    }
    // A cut inside a letter is not a fault of the text: step back to the letter's start.
    while (good > 0 && (static_cast<unsigned char>(text[good]) & 0xC0u) == 0x80u) --good;
    return good;
}

// The parser reports some faults of the text's structure without a place (or at its start); a walk
// over the text, on this error path only, finds where they lie.
std::string locatedFault(std::string_view text, simdjson::error_code error) {
    constexpr std::size_t None = std::string_view::npos;
    std::size_t unescaped = None;
    std::size_t quote = None;
    std::size_t rootEnd = None;
    bool inString = false;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
            else if (static_cast<unsigned char>(c) < 0x20 && unescaped == None) unescaped = at;
        } else if (c == '"') {
            inString = true;
            quote = at;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0 && rootEnd == None) {
            rootEnd = at + 1;
        }
    }
    switch (error) {
    case simdjson::UNESCAPED_CHARS:
        if (unescaped != None) return position(text, unescaped) + ": a control character in a string must be escaped";
        break;
    case simdjson::UNCLOSED_STRING:
        if (inString) return position(text, quote) + ": a string opened here is never closed";
        break;
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: {
        const std::size_t after = rootEnd == None ? None : text.find_first_not_of(" \t\r\n", rootEnd);
        if (after != None) return position(text, after) + ": more text after the settings";
        return position(text, text.size()) + ": the text ends inside an object or array";
    }
    default: break;
    }
    return simdjson::error_message(error);
}

// JSON's number grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool isJsonNumber(std::string_view token) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
        return at - start;
    };
    if (at < token.size() && token[at] == '-') ++at;
    if (at < token.size() && token[at] == '0') ++at;
    else if (digits() == 0) return false;
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == token.size();
}

// A value gives its raw token as a view, the document as a result that may hold an error.
simdjson::error_code tokenOf(std::string_view token, std::string_view& into) {
    into = token;
    return simdjson::SUCCESS;
}
template <class Result>
simdjson::error_code tokenOf(Result&& result, std::string_view& into) {
    return std::forward<Result>(result).get(into);
}

// A value's text as written, without the white space that the parser's raw token keeps after it.
template <class Value>
simdjson::error_code rawToken(Value& json, std::string_view& token) {
    const simdjson::error_code error = tokenOf(json.raw_json_token(), token);
    while (!token.empty() &&
           (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' || token.back() == '\n'))
        token.remove_suffix(1);
    return error;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \u escape starting at `at`, or -1.
long hexEscape(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return -1;
    long value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

void appendUtf8(char32_t c, std::string& into) {
    if (c < 0x80) {
        into += static_cast<char>(c);
    } else if (c < 0x800) {
        into += static_cast<char>(0xC0 | (c >> 6));
        into += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        into += static_cast<char>(0xE0 | (c >> 12));
        into += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        into += static_cast<char>(0xF0 | (c >> 18));
        into += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        into += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character a one-letter escape stands for (\" \\ \/ \b \f \n \r \t), or 0 for any other letter.
char plainEscape(char letter) {
    switch (letter) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
    }
}

// A string's escapes undone straight into its text. The parser would first unescape into a buffer
// of its own as large as the settings, so a long text with line breaks would be held once more.
// False for anything that is left to the parser to judge: an escape JSON does not have, or a \u
// that is no whole character (a lone surrogate).
// Appends to `into`; what it appended before returning false is left for the caller to drop.
bool unescapeInto(std::string_view inner, std::string& into) {
    // A long run without escapes is looked through and copied a window at a time, so the copy
    // reads bytes the search has just brought into the cache instead of reading the run again.
    constexpr std::size_t Window = 64 * 1024;
    if (into.empty()) into.reserve(inner.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t limit = std::min(inner.size(), from + Window);
        const void* slash = std::memchr(inner.data() + from, '\\', limit - from);
        if (!slash) {
            into.append(inner.data() + from, limit - from);
            if (limit == inner.size()) return true;
            from = limit;
            continue;
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(slash) - inner.data());
        if (at + 1 == inner.size()) return false;
        if (const char plain = plainEscape(inner[at + 1])) {
            // The run and the backslash in one append, the backslash then overwritten: one call
            // per escape, which counts in a text of many short lines.
            into.append(inner.data() + from, at + 1 - from);
            into.back() = plain;
            from = at + 2;
            continue;
        }
        if (inner[at + 1] != 'u') return false;
        into.append(inner.data() + from, at - from);
        from = at + 2;
        long code = hexEscape(inner, from);
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        from += 4;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (from + 2 > inner.size() || inner[from] != '\\' || inner[from + 1] != 'u') return false;
            const long low = hexEscape(inner, from + 2);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            from += 6;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(static_cast<char32_t>(code), into);
    }
}

// One walk over the text before parsing, which sees every structural character:
// - where the settings pass a bound of entries (the opening of an array or object, or a comma
//   between entries, outside strings): MaxSettingsEntries in all, or MaxListEntries in one list.
//   So an input made of little but entries ("[],[],[],...") is refused before the parser indexes
//   each of its bytes and a tree of them is built;
// - what a list of rows can hold at most, so that rows are read into blocks of their final size:
//   copies left behind by blocks that grew would stay with the program;
// - whether settings that open with "{" keep to JSON's grammar of objects, arrays, strings and
//   other values (whose own spelling is left to the parser), and where they first break it. A
//   malformed text is refused without the parser indexing the whole of it: "{" and a hundred
//   million ":" would otherwise take four bytes of index for each byte;
// - what the parser's first pass finds over the whole text (a string never closed) and needs
//   before the settings are read (the first and the last token).
struct RowsRoom {
    std::size_t rows = 0;       // entries of the longest list
    std::size_t cells = 0;      // strings that are values, not keys
    std::size_t textBytes = 0;  // their bytes between the quotes (their text is never longer)
};

struct StructureWalk {
    std::size_t limitAt = std::string_view::npos;  // where an entry bound was passed
    std::string limitReason;
    RowsRoom room;
    bool unclosedString = false;
    char first = 0;                              // the first token's first character; 0 for a text of white space only
    char last = 0;                               // the last token's first character
    long openings = 0;                           // "{" and "[" less "}" and "]"
    std::size_t tokens = 0;                      // strings, structural characters and other values: the parser's index
    std::size_t fault = std::string_view::npos;  // the token where the grammar first breaks
    std::string faultReason;                     // and what the parser says of it
};

// Malformed settings whose index would take less than this are left to the parser in any case.
constexpr std::size_t WalkRefusalFloor = std::size_t{64} << 10;

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool endsAtom(char c) {
    return isJsonSpace(c) || c == '"' || c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',';
}

StructureWalk walkStructure(std::string_view text) {
    StructureWalk walk;
    std::size_t entries = 0;
    // For each array or object open at this point: whether it is an array, and its commas so far.
    std::vector<std::pair<bool, std::size_t>> open;
    // What the grammar allows next; Judged ends once it is broken (or for a root other than an
    // object, which the parser refuses by its type alone).
    enum class Next : unsigned char { Value, ValueOrClose, Key, KeyOrClose, Colon, AfterValue, Judged };
    Next next = Next::Value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isJsonSpace(c)) continue;
        const std::size_t start = at;
        bool counted = false;
        switch (c) {
        case '"': {
            // To the closing quote: one not preceded by an odd run of backslashes.
            for (;;) {
                const void* quote = std::memchr(text.data() + at + 1, '"', text.size() - at - 1);
                if (!quote) {
                    walk.unclosedString = true;
                    return walk;
                }
                at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
                std::size_t backslashes = 0;
                while (text[at - 1 - backslashes] == '\\') ++backslashes;
                if (backslashes % 2 == 0) break;
            }
            std::size_t after = at + 1;
            while (after < text.size() && isJsonSpace(text[after])) ++after;
            if (after == text.size() || text[after] != ':') {
                ++walk.room.cells;
                walk.room.textBytes += at - start - 1;
            }
            break;
        }
        case '[':
        case '{':
            open.emplace_back(c == '[', 0);
            ++walk.openings;
            counted = true;
            break;
        case ']':
        case '}': --walk.openings; break;
        case ',': counted = true; break;
        case ':': break;
        default: {
            // Any other value (a number, true, false, null or something malformed) runs to the
            // next white space, structural character or quote; a quote after an odd run of
            // backslashes is no quote, as in a string.
            std::size_t backslashes = c == '\\' ? 1 : 0;
            while (at + 1 < text.size() && (!endsAtom(text[at + 1]) || (text[at + 1] == '"' && backslashes % 2 == 1))) {
                ++at;
                backslashes = text[at] == '\\' ? backslashes + 1 : 0;
            }
            // A value that starts with no letter of one, or runs into a quote, is one the parser
            // refuses where it starts.
            const bool valueStart = c == 't' || c == 'f' || c == 'n' || c == '-' || (c >= '0' && c <= '9');
            if (next != Next::Judged && (!valueStart || (at + 1 < text.size() && text[at + 1] == '"')) &&
                (next == Next::Value || next == Next::ValueOrClose)) {
                walk.fault = start;
                walk.faultReason = !valueStart                          ? simdjson::error_message(simdjson::TAPE_ERROR)
                                   : c == '-' || (c >= '0' && c <= '9') ? "malformed number"
                                                                        : "malformed literal";
                next = Next::Judged;
            }
            break;
        }
        }
        ++walk.tokens;
        if (walk.first == 0) {
            walk.first = c;
            if (c != '{') next = Next::Judged;
        }
        walk.last = c;
        if (next != Next::Judged) {
            const bool inArray = !open.empty() && open.back().first;
            bool fits = true;
            switch (next) {
            case Next::ValueOrClose:
                if (c == ']') {
                    next = Next::AfterValue;
                    break;
                }
                [[fallthrough]];
            case Next::Value:
                if (c == '{') next = Next::KeyOrClose;
                else if (c == '[') next = Next::ValueOrClose;
                else if (c == '}' || c == ']' || c == ':' || c == ',') fits = false;
                else next = Next::AfterValue;
                break;
            case Next::KeyOrClose:
                if (c == '}') {
                    next = Next::AfterValue;
                    break;
                }
                [[fallthrough]];
            case Next::Key:
                fits = c == '"';
                next = Next::Colon;
                break;
            case Next::Colon:
                fits = c == ':';
                next = Next::Value;
                break;
            case Next::AfterValue:
                // The container the value stands in; after the root's closing nothing may follow.
                if (open.empty()) fits = false;
                else if (c == ',') next = inArray ? Next::Value : Next::Key;
                else fits = c == (inArray ? ']' : '}');
                break;
            case Next::Judged: break;
            }
            if (!fits) {
                walk.fault = start;
                walk.faultReason = next == Next::AfterValue && open.empty()
                                       ? "more text after the settings"
                                       : simdjson::error_message(simdjson::TAPE_ERROR);
                next = Next::Judged;
            }
        }
        if (c == ']' || c == '}') {
            if (!open.empty()) {
                if (open.back().first) walk.room.rows = std::max(walk.room.rows, open.back().second + 1);
                open.pop_back();
            }
        } else if (c == ',' && !open.empty() && open.back().first && ++open.back().second == MaxListEntries) {
            walk.limitAt = at;
            walk.limitReason = "more than " + std::to_string(MaxListEntries) + " entries in one list";
            return walk;
        }
        if (counted && ++entries > MaxSettingsEntries) {
            walk.limitAt = at;
            walk.limitReason = "more than " + std::to_string(MaxSettingsEntries) + " entries in the settings";
            return walk;
        }
    }
    return walk;
}

// Objects up to this many keys find a repeated key by looking through them.
constexpr std::size_t LinearKeySearch = 16;

// A list of rows uses only keys like these, few of them.
constexpr std::size_t MaxRowKeys = 64;

class Reader {
public:
    // With `compactRows`, an array whose first entry is an object or a string is read as rows (SettingsRows)
    // while its entries allow; anything they do not (another type, a number in a row) makes the
    // reading stop, and the settings are then read again without rows.
    Reader(std::string_view text, bool compactRows, RowsRoom room)
        : text_(text), compactRows_(compactRows), room_(room) {}

    // Reads one value; false with `problem_` set when it cannot.
    template <class Value>
    bool read(Value&& json, SettingsValue& into, int depth) {
        if (depth > MaxSettingsDepth)
            return fail(json, "nested deeper than " + std::to_string(MaxSettingsDepth) + " levels");
        od::json_type type;
        if (auto error = json.type().get(type)) return fail(json, error);
        switch (type) {
        case od::json_type::object: {
            into.type = SettingsValue::Type::Object;
            od::object object;
            if (auto error = json.get_object().get(object)) return fail(json, error);
            // Where each key stands, once the object has too many keys to look through.
            std::unordered_map<std::string, std::size_t> places;
            for (auto field : object) {
                std::string_view key;
                if (auto error = keyOf(field, key)) return fail(json, error);
                // A repeated key keeps one place (its first) and its last value, so that repeating
                // keys never grows the settings.
                std::size_t place = into.members.size();
                if (places.empty()) {
                    for (std::size_t i = 0; i < into.members.size(); ++i)
                        if (into.members[i].first == key) place = i;
                } else if (const auto found = places.find(std::string(key)); found != places.end()) {
                    place = found->second;
                }
                if (place == into.members.size()) {
                    if (place == MaxListEntries)
                        return fail(json, "more than " + std::to_string(MaxListEntries) + " fields in one object");
                    into.members.emplace_back(std::string(key), SettingsValue{});
                    if (!places.empty()) places.emplace(key, place);
                    else if (into.members.size() == LinearKeySearch)
                        for (std::size_t i = 0; i < into.members.size(); ++i) places.emplace(into.members[i].first, i);
                } else {
                    into.members[place].second = SettingsValue{};
                }
                if (!read(field.value(), into.members[place].second, depth + 1)) return false;
            }
            // Growing one field at a time leaves room for up to twice as many: a row of five
            // fields would keep room for eight, in each of a million rows.
            if (into.members.size() <= LinearKeySearch) into.members.shrink_to_fit();
            return true;
        }
        case od::json_type::array: {
            if (compactRows_ && firstEntryIsRow(json)) return readRows(json, into, depth);
            into.type = SettingsValue::Type::Array;
            od::array array;
            if (auto error = json.get_array().get(array)) return fail(json, error);
            // No list of the settings takes an entry that is a list, true, false or null, and the
            // fields read a list's entries in order up to the first they refuse: the entries after
            // such a one are read (the text must still be JSON) but not kept, so that a list of a
            // million empty lists is no tree of a million values.
            bool keep = true;
            SettingsValue dropped;
            for (auto item : array) {
                od::value value;
                if (auto error = item.get(value)) return fail(json, error);
                if (into.items.size() == MaxListEntries)
                    return fail(value, "more than " + std::to_string(MaxListEntries) + " entries in one list");
                if (!keep) {
                    dropped = SettingsValue{};
                    if (!read(value, dropped, depth + 1)) return false;
                    continue;
                }
                SettingsValue& entry = into.items.emplace_back();
                if (!read(value, entry, depth + 1)) return false;
                keep = entry.type != SettingsValue::Type::Array && entry.type != SettingsValue::Type::Boolean &&
                       entry.type != SettingsValue::Type::Null;
            }
            return true;
        }
        case od::json_type::string: {
            into.type = SettingsValue::Type::String;
            // The text is taken straight from the settings text (whose UTF-8 and control
            // characters the parser has checked), its escapes undone on the way; only a string
            // whose escapes the parser must judge goes through the parser's own buffer. Long texts
            // thus cross memory once instead of twice.
            std::string_view token;
            if (auto error = rawToken(json, token)) return fail(json, error);
            if (token.size() >= 2 && token.front() == '"' && token.back() == '"' &&
                unescapeInto(token.substr(1, token.size() - 2), into.text))
                return true;
            std::string_view text;
            if (auto error = json.get_string().get(text)) return fail(json, error);
            into.text.assign(text);
            return true;
        }
        case od::json_type::number: {
            // Kept as written: a number far outside a double's range is still only a number of
            // the wrong type for a text field, and a slider reads its own integers.
            into.type = SettingsValue::Type::Number;
            std::string_view token;
            if (auto error = rawToken(json, token)) return fail(json, error);
            if (!isJsonNumber(token)) return fail(json, "malformed number");
            into.text.assign(token);
            return true;
        }
        case od::json_type::boolean:
            into.type = SettingsValue::Type::Boolean;
            if (json.get_bool().get(into.boolean)) return fail(json, "malformed literal");
            return true;
        case od::json_type::null: {
            bool isNull = false;
            if (auto error = json.is_null().get(isNull); error || !isNull) return fail(json, "malformed literal");
            into.type = SettingsValue::Type::Null;
            return true;
        }
        }
        return fail(json, "unknown value");
    }

    // A key as written when it holds no escape, else undone by the parser. The parser undoes every
    // key into a buffer of its own, so the keys of a million rows would each be copied there.
    template <class Field>
    simdjson::error_code keyOf(Field& field, std::string_view& key) {
        od::raw_json_string written;
        if (auto error = field.key().get(written)) return error;
        const char* begin = written.raw();
        const char* end = text_.data() + text_.size();
        if (begin >= text_.data() && begin <= end) {
            const void* quote = std::memchr(begin, '"', static_cast<std::size_t>(end - begin));
            if (quote) {
                key = std::string_view(begin, static_cast<std::size_t>(static_cast<const char*>(quote) - begin));
                if (key.find('\\') == std::string_view::npos) return simdjson::SUCCESS;
            }
        }
        return field.unescaped_key().get(key);
    }

    // Whether the array's first entry opens an object or a string.
    template <class Value>
    bool firstEntryIsRow(Value& json) {
        const char* location = nullptr;
        if (json.current_location().get(location) || !location || *location != '[') return false;
        std::size_t at = static_cast<std::size_t>(location - text_.data()) + 1;
        while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t' || text_[at] == '\r' || text_[at] == '\n'))
            ++at;
        return at < text_.size() && (text_[at] == '{' || text_[at] == '"');
    }

    // A string's text appended to the rows' texts; false when it cannot be read.
    bool appendText(od::value& json, SettingsRows& rows) {
        const std::size_t before = rows.texts.size();
        std::string_view token;
        if (rawToken(json, token)) return false;
        if (token.size() >= 2 && token.front() == '"' && token.back() == '"' &&
            unescapeInto(token.substr(1, token.size() - 2), rows.texts))
            return true;
        rows.texts.resize(before);
        std::string_view text;
        if (json.get_string().get(text)) return false;
        rows.texts.append(text);
        return true;
    }

    // The array as rows; false (with `problem_` empty when only the rows could not hold it) else.
    template <class Value>
    bool readRows(Value& json, SettingsValue& into, int depth) {
        if (depth + 2 > MaxSettingsDepth) return false;
        od::array array;
        if (json.get_array().get(array)) return false;
        auto rows = std::make_shared<SettingsRows>();
        // Room for the most the walk before parsing counted; only what is filled takes memory.
        rows->rowEnds.reserve(room_.rows);
        rows->cells.reserve(room_.cells);
        rows->texts.reserve(room_.textBytes);
        const auto addCell = [&](std::uint32_t key, std::size_t rowStart, od::value& value) {
            const std::size_t start = rows->texts.size();
            if (!appendText(value, *rows) || rows->texts.size() > UINT32_MAX) return false;
            const SettingsRows::Cell cell{key, static_cast<std::uint32_t>(rows->texts.size() - start),
                                          static_cast<std::uint32_t>(start)};
            for (std::size_t i = rowStart; i < rows->cells.size(); ++i) {
                if (rows->cells[i].key == key) {
                    rows->cells[i] = cell;
                    return true;
                }
            }
            if (rows->cells.size() - rowStart == LinearKeySearch) return false;
            rows->cells.push_back(cell);
            return true;
        };
        for (auto item : array) {
            od::value value;
            od::json_type type;
            if (item.get(value) || rows->size() == MaxListEntries || value.type().get(type)) return false;
            const std::size_t rowStart = rows->cells.size();
            if (type == od::json_type::string) {
                if (!addCell(SettingsRows::BareText, rowStart, value)) return false;
            } else if (type == od::json_type::object) {
                od::object object;
                if (value.get_object().get(object)) return false;
                for (auto field : object) {
                    std::string_view key;
                    od::value member;
                    od::json_type memberType;
                    if (keyOf(field, key) || field.value().get(member) || member.type().get(memberType) ||
                        memberType != od::json_type::string)
                        return false;
                    std::uint32_t index = 0;
                    while (index < rows->keys.size() && rows->keys[index] != key) ++index;
                    if (index == rows->keys.size()) {
                        if (index == MaxRowKeys) return false;
                        rows->keys.emplace_back(key);
                    }
                    if (!addCell(index, rowStart, member)) return false;
                }
            } else {
                return false;
            }
            if (rows->cells.size() > UINT32_MAX) return false;
            rows->rowEnds.push_back(static_cast<std::uint32_t>(rows->cells.size()));
        }
        into.type = SettingsValue::Type::Array;
        into.rows = std::move(rows);
        return true;
    }

    template <class Value>
    bool fail(Value& json, simdjson::error_code error) {
        if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) {
            if (problem_.empty()) problem_ = locatedFault(text_, error);
            return false;
        }
        return fail(json, simdjson::error_message(error));
    }

    template <class Value>
    bool fail(Value& json, std::string reason) {
        if (problem_.empty()) problem_ = at(json) + reason;
        return false;
    }

    template <class Value>
    std::string at(Value& json) {
        const char* location = nullptr;
        if (json.current_location().get(location) || !location) return {};
        return position(text_, static_cast<std::size_t>(location - text_.data())) + ": ";
    }

    const std::string& problem() const { return problem_; }

private:
    std::string_view text_;
    bool compactRows_ = false;
    RowsRoom room_;
    std::string problem_;
};

}  // namespace

std::size_t settingsPadding() { return simdjson::SIMDJSON_PADDING; }

namespace {

Result<SettingsValue> parseOnce(std::string_view text, bool compactRows, const RowsRoom& room) {
    od::parser parser;
    od::document document;
    const simdjson::padded_string_view padded(text.data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING);
    if (auto error = parser.iterate(padded).get(document)) {
        if (error == simdjson::MEMALLOC) throw std::bad_alloc();
        if (error == simdjson::UTF8_ERROR) return fail(position(text, firstInvalidUtf8(text)) + ": not valid UTF-8");
        if (error == simdjson::EMPTY) return fail("no JSON value (the input is empty)");
        return fail(locatedFault(text, error));
    }
    Reader reader(text, compactRows, room);
    SettingsValue settings;
    // Anything but an object is refused by its type alone, whatever follows it.
    od::json_type type;
    if (auto error = document.type().get(type)) return fail(locatedFault(text, error));
    if (type != od::json_type::object) {
        settings.type = type == od::json_type::array     ? SettingsValue::Type::Array
                        : type == od::json_type::string  ? SettingsValue::Type::String
                        : type == od::json_type::number  ? SettingsValue::Type::Number
                        : type == od::json_type::boolean ? SettingsValue::Type::Boolean
                                                         : SettingsValue::Type::Null;
        return settings;
    }
    if (!reader.read(document, settings, 1)) return fail(reader.problem());
    // Past the settings' closing brace the document has no further structural character.
    if (const char* after = nullptr; !document.current_location().get(after) && after)
        return fail(position(text, static_cast<std::size_t>(after - text.data())) + ": more text after the settings");
    return settings;
}

Result<SettingsValue> parseWhole(std::string_view text, SettingsShape shape, const RowsRoom& room) {
    if (shape == SettingsShape::CompactRows) {
        // Settings whose lists the rows cannot hold, and faulty ones, are read again as a plain
        // tree, which also finds the fault's place and reason.
        if (auto compact = parseOnce(text, true, room)) return compact;
    }
    return parseOnce(text, false, room);
}

// Whether a string holds a control character, which JSON wants escaped. A quote after an odd run
// of backslashes is no quote, inside strings or out, as for the parser.
bool hasUnescapedControl(std::string_view text) {
    bool inString = false;
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '"' && backslashes % 2 == 0) inString = !inString;
        else if (inString && static_cast<unsigned char>(c) < 0x20) return true;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return false;
}

// What the parser's first pass says of the whole text, in its order: a string never closed, a
// control character in a string, nothing but white space, bytes that are not UTF-8.
std::optional<std::string> firstPassFault(std::string_view text, const StructureWalk& walk) {
    if (walk.unclosedString) return locatedFault(text, simdjson::UNCLOSED_STRING);
    if (hasUnescapedControl(text)) return locatedFault(text, simdjson::UNESCAPED_CHARS);
    if (walk.first == 0) return std::string("no JSON value (the input is empty)");
    if (!isValidUtf8(text)) return position(text, firstInvalidUtf8(text)) + ": not valid UTF-8";
    return std::nullopt;
}

}  // namespace

Result<SettingsValue> parseSettings(std::string_view text, SettingsShape shape) {
    const StructureWalk walk = walkStructure(text);
    if (walk.limitAt != std::string_view::npos) return fail(position(text, walk.limitAt) + ": " + walk.limitReason);
    // Settings that keep to the grammar are read by the parser, and so are malformed ones whose
    // index stays small: the parser then finds the reason as it reads.
    const bool wellFormed = walk.first == '{' && walk.fault == std::string_view::npos && !walk.unclosedString;
    if (wellFormed || walk.tokens <= std::max(text.size(), WalkRefusalFloor) / sizeof(std::uint32_t))
        return parseWhole(text, shape, walk.room);

    // A text of more tokens than a quarter of its bytes that is malformed or no object is refused
    // here, for the reason the parser would give, without the parser's index.
    if (auto fault = firstPassFault(text, walk)) return fail(*fault);
    if (walk.first != '{') {
        // The first token gives the type, which the settings refuse whatever follows.
        SettingsValue settings;
        switch (walk.first) {
        case '[': settings.type = SettingsValue::Type::Array; break;
        case '"': settings.type = SettingsValue::Type::String; break;
        case 't':
        case 'f': settings.type = SettingsValue::Type::Boolean; break;
        case 'n': settings.type = SettingsValue::Type::Null; break;
        default:
            if (walk.first == '-' || (walk.first >= '0' && walk.first <= '9'))
                settings.type = SettingsValue::Type::Number;
            else return fail(simdjson::error_message(simdjson::TAPE_ERROR));
        }
        return settings;
    }
    // The parser wants the object's last token to close it before it reads anything.
    const bool closingPadding = text.data()[text.size()] == '}';
    if (walk.last != '}' || (closingPadding && walk.openings != 0))
        return fail(locatedFault(text, simdjson::INCOMPLETE_ARRAY_OR_OBJECT));
    return fail(position(text, walk.fault) + ": " + walk.faultReason);
}

}  // namespace quillon::cli
