/*
 * Keeps a table of texts as one string plus a flat list of end offsets, so an entry begins where
 * the one before it ends and the first begins at 0. Adding, replacing or adopting text therefore
 * has to keep both in step: the ends never decrease, and the last one equals the text's length.
 * Growth is checked against the 32-bit range before anything is changed.
 */
#include "core/text/text_columns.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace quillon {

namespace {

// The ends are 32-bit: a table's texts stay below 4 GiB (settings are at most a gigabyte).
void checkRoom(std::size_t size, std::size_t added) {
    // Written as a subtraction so the test itself can't wrap; `size` is within the limit already,
    // as earlier growth passed here too.
    if (added > UINT32_MAX - size) throw std::length_error("a table of texts holds 4 GiB");
}

}  // namespace

bool TextColumns::columnEmpty(std::size_t column) const {
    // With three columns, column 1 is read at ends 1, 4, 7 and so on.
    for (std::size_t at = column; at < ends_.size(); at += columns_)
        if (ends_[at] != (at == 0 ? 0 : ends_[at - 1])) return false;
    return true;
}

void TextColumns::reserve(std::size_t rows, std::size_t textBytes) {
    ends_.reserve(rows * columns_);
    texts_.reserve(textBytes);
}

void TextColumns::appendRow(std::initializer_list<std::string_view> entries) {
    assert(entries.size() == columns_);
    std::size_t added = 0;
    for (const std::string_view entry : entries) added += entry.size();
    checkRoom(texts_.size(), added);
    // The entries may lie in this table: when the text must grow, it grows into a new block that
    // takes them before the old block goes.
    std::string grown;
    std::string* into = &texts_;
    if (texts_.capacity() - texts_.size() < added) {
        // At least doubling the block keeps a long run of appended rows from copying the whole
        // text each time.
        grown.reserve(std::max(texts_.size() + added, 2 * texts_.capacity()));
        grown.append(texts_);
        into = &grown;
    }
    for (const std::string_view entry : entries) {
        into->append(entry);
        ends_.push_back(static_cast<std::uint32_t>(into->size()));
    }
    if (into == &grown) texts_ = std::move(grown);
}

void TextColumns::adopt(std::string texts, std::vector<std::uint32_t> ends) {
    if (ends.size() % columns_ != 0 || (ends.empty() ? !texts.empty() : ends.back() != texts.size()) ||
        !std::is_sorted(ends.begin(), ends.end()))
        throw std::invalid_argument("the ends do not lay out the text in whole rows");
    checkRoom(0, texts.size());
    texts_ = std::move(texts);
    ends_ = std::move(ends);
}

void TextColumns::setEntry(std::size_t row, std::size_t column, std::string_view text) {
    const std::size_t at = row * columns_ + column;
    const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
    const std::size_t oldSize = ends_[at] - begin;
    if (text.size() > oldSize) checkRoom(texts_.size(), text.size() - oldSize);
    texts_.replace(begin, oldSize, text);
    // Later entries move by the change in length: replacing 5 bytes with 2 turns an end of 10 into
    // 7.
    for (std::size_t i = at; i < ends_.size(); ++i)
        ends_[i] = static_cast<std::uint32_t>(ends_[i] - oldSize + text.size());
}

void TextColumns::clear() {
    texts_.clear();
    ends_.clear();
}

}  // namespace quillon
