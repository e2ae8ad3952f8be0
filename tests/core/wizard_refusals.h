// The refusals both wizards share, in the order they come, each with the control it focuses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/codegen/build_result.h"

namespace quillon::testing {

// `complete` is a record the wizard builds; `noImages` the wizard's message for an empty list.
template <class Settings>
void expectWizardRefusals(const Settings& complete, BuildResult (*build)(const Settings&), std::string_view noImages) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> change;
        std::string_view message;
        std::string_view focus;
    };
    constexpr std::string_view NoSize = "Applet width and height properties are required.  Please enter them.";
    const Case cases[] = {
        {"no images, no width: the images come first",
         [](Settings& s) {
             s.images.clear();
             s.width.clear();
         },
         noImages, ""},
        {"no images, no height: the images come first",
         [](Settings& s) {
             s.images.clear();
             s.height.clear();
         },
         noImages, ""},
        {"no width", [](Settings& s) { s.width.clear(); }, NoSize, "Text20"},
        {"no height", [](Settings& s) { s.height.clear(); }, NoSize, "Text20"},
    };
    for (const Case& c : cases) {
        Settings s = complete;
        c.change(s);
        const BuildResult built = build(s);
        EXPECT_FALSE(built.ok()) << c.name;
        EXPECT_EQ(built.message(), c.message) << c.name;
        EXPECT_EQ(built.problem().focus, c.focus) << c.name;
    }
}

}  // namespace quillon::testing
