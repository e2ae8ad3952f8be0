#include "core/codegen/settings_value.h"

#include <stdexcept>
#include <unordered_map>

namespace quillon {

std::shared_ptr<SettingsRows> rowsOf(SettingsValue&& list) {
    if (list.rows) return std::move(list.rows);
    auto rows = std::make_shared<SettingsRows>();
    const auto addCell = [&](std::uint32_t key, std::string_view text) {
        if (text.size() > UINT32_MAX - rows->texts.size()) throw std::length_error("rows hold 4 GiB of text");
        rows->cells.push_back(
            {key, static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(rows->texts.size())});
        rows->texts += text;
    };
    // Rows of a plain list may use any number of keys (a list of a million rows, each with a key
    // of its own, is no list of rows, but the reader must still find its first row refused).
    std::unordered_map<std::string, std::uint32_t> places;
    const auto keyIndex = [&](const std::string& key) {
        const auto [place, added] = places.try_emplace(key, static_cast<std::uint32_t>(rows->keys.size()));
        if (added) rows->keys.push_back(key);
        return place->second;
    };
    for (SettingsValue& entry : list.items) {
        if (entry.type == SettingsValue::Type::String) {
            addCell(SettingsRows::BareText, entry.text);
        } else if (entry.type == SettingsValue::Type::Object) {
            for (auto& [key, value] : entry.members) {
                if (value.type != SettingsValue::Type::String) {
                    rows->otherCell = rows->cells.size();
                    addCell(keyIndex(key), {});
                    break;
                }
                addCell(keyIndex(key), value.text);
            }
        } else {
            rows->otherCell = rows->cells.size();
            addCell(SettingsRows::OtherEntry, {});
        }
        rows->rowEnds.push_back(static_cast<std::uint32_t>(rows->cells.size()));
        if (rows->otherCell != SettingsRows::None) break;
    }
    list.items.clear();
    return rows;
}

}  // namespace quillon
