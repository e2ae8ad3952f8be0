// Rows of texts in a fixed number of columns, kept by column in one buffer: each entry's text one
// after another, and where each ends. A row costs its texts and a 4-byte end per column, where a
// string per entry would cost 32 bytes and a block of its own for each text past 15 bytes: a
// million rows of short texts fit in a few times their size. Tables of rows (an animation's
// images, a billboard's links) wrap one and name its columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class TextColumns {
public:
    explicit TextColumns(std::size_t columns) : columns_(columns) {}

    std::size_t columns() const { return columns_; }
    std::size_t rows() const { return ends_.size() / columns_; }
    bool empty() const { return ends_.empty(); }
    std::string_view entry(std::size_t row, std::size_t column) const {
        const std::size_t at = row * columns_ + column;
        const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
        return std::string_view(texts_.data() + begin, ends_[at] - begin);
    }

    // Whether every entry of the column is empty.
    bool columnEmpty(std::size_t column) const;

    // Every entry's text, one after another in row order.
    std::string_view allText() const { return texts_; }

    // Room for this many rows holding this many bytes of text in all.
    void reserve(std::size_t rows, std::size_t textBytes);
    // A row of one entry per column, in column order; the entries may lie in this very table.
    void appendRow(std::initializer_list<std::string_view> entries);
    // Replaces the table with rows whose entries lie in `texts` one after another, row after row
    // in column order, `ends` giving where each ends: the text is taken over, not copied.
    void adopt(std::string texts, std::vector<std::uint32_t> ends);
    void setEntry(std::size_t row, std::size_t column, std::string_view text);
    void clear();

    friend bool operator==(const TextColumns&, const TextColumns&) = default;

private:
    std::size_t columns_;
    std::string texts_;
    std::vector<std::uint32_t> ends_;  // where each entry's text ends in texts_, row after row
};

// An iterator over the rows of a table that wraps TextColumns, giving each row as the table's
// view of it (what its operator[] gives).
template <class Table, class View>
class RowIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = View;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = View;

    RowIterator() = default;
    RowIterator(const Table* table, std::size_t row) : table_(table), row_(row) {}
    View operator*() const { return (*table_)[row_]; }
    RowIterator& operator++() { return ++row_, *this; }
    RowIterator operator++(int) { return {table_, row_++}; }
    difference_type operator-(const RowIterator& other) const {
        return static_cast<difference_type>(row_) - static_cast<difference_type>(other.row_);
    }
    friend bool operator==(const RowIterator&, const RowIterator&) = default;

private:
    const Table* table_ = nullptr;
    std::size_t row_ = 0;
};

}  // namespace quillon
