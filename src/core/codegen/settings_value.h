// Settings as they arrive from outside a window (quillon-gen's JSON settings files): a small
// tree of values that the field tables read into a settings record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

// A list of rows kept in a few blocks instead of a value per text: each entry a string or an
// object whose values are all strings (the rows of an image table, a million of them as easily as
// ten). Every text lies in one buffer; a row is its cells, in their first order, a key given twice
// keeping its first place and its last text. Texts, cells and rows are counted in 32 bits, which
// settings of at most a gigabyte never pass (whoever fills the rows checks it).
struct SettingsRows {
    // The key of the one cell of a row given as a bare string.
    static constexpr std::uint32_t BareText = UINT32_MAX;
    // The key of the one cell of a row that is neither a string nor an object (rowsOf only).
    static constexpr std::uint32_t OtherEntry = UINT32_MAX - 1;
    static constexpr std::size_t None = SIZE_MAX;
    struct Cell {
        std::uint32_t key;    // an index into `keys`, or BareText
        std::uint32_t size;   // of the text
        std::uint32_t start;  // of the text in `texts`
    };
    std::vector<std::string> keys;  // each key once
    std::string texts;
    std::vector<Cell> cells;
    std::vector<std::uint32_t> rowEnds;  // row i's cells end at rowEnds[i], start at the row before's end
    // The cell whose value is no text (an OtherEntry row, or a member that is not a string), in the
    // last row; None when every cell holds text. Only rowsOf makes such a cell.
    std::size_t otherCell = None;

    std::size_t size() const { return rowEnds.size(); }
    std::span<const Cell> row(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : rowEnds[i - 1];
        return std::span<const Cell>(cells).subspan(begin, rowEnds[i] - begin);
    }
    std::string_view text(const Cell& cell) const { return std::string_view(texts).substr(cell.start, cell.size); }
    static bool isBare(std::span<const Cell> row) { return row.size() == 1 && row.front().key == BareText; }
    static bool isOther(std::span<const Cell> row) { return row.size() == 1 && row.front().key == OtherEntry; }
    bool isText(const Cell& cell) const { return otherCell == None || &cell != &cells[otherCell]; }
};

struct SettingsValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    // Declared here and defaulted below the struct: the members hold the struct itself, and some
    // compilers (clang with libstdc++) cannot settle an implicit constructor before it is complete.
    SettingsValue();

    Type type = Type::Null;
    bool boolean = false;
    // A String's text; a Number's literal exactly as written ("125", "1e999").
    std::string text;
    std::vector<SettingsValue> items;                            // Array
    std::vector<std::pair<std::string, SettingsValue>> members;  // Object, in their order
    // An Array may hold its entries here instead of in `items` (see expandRows).
    std::shared_ptr<SettingsRows> rows;

    static SettingsValue string(std::string text) {
        SettingsValue value;
        value.type = Type::String;
        value.text = std::move(text);
        return value;
    }
    static SettingsValue object() {
        SettingsValue value;
        value.type = Type::Object;
        return value;
    }
};

inline SettingsValue::SettingsValue() = default;

// A list's entries as rows, for the readers of lists of rows: held rows as they are, entries in the
// tree made into rows. The rows end with the first entry that is neither a string nor an object,
// or the first member that is not a string (`otherCell`): a reader goes no further. Expects an Array.
std::shared_ptr<SettingsRows> rowsOf(SettingsValue&& list);

// An Array whose entries are held as rows gets them as entries of their own, for the readers that
// take the entries one by one.
inline void expandRows(SettingsValue& value) {
    if (!value.rows) return;
    const std::shared_ptr<const SettingsRows> rows = std::move(value.rows);
    value.rows = nullptr;
    value.items.reserve(value.items.size() + rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::span<const SettingsRows::Cell> row = rows->row(i);
        if (SettingsRows::isBare(row)) {
            value.items.push_back(SettingsValue::string(std::string(rows->text(row.front()))));
            continue;
        }
        SettingsValue& entry = value.items.emplace_back(SettingsValue::object());
        entry.members.reserve(row.size());
        for (const SettingsRows::Cell& cell : row)
            entry.members.emplace_back(rows->keys[cell.key], SettingsValue::string(std::string(rows->text(cell))));
    }
}

}  // namespace quillon
