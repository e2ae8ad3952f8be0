#include "cli/kind.h"

#include "core/applets/swirly.h"

namespace quillon::cli {

namespace {

Kind swirlyKind() {
    return makeKind<SwirlySettings>(
        "swirly", "Swirly text applet",
        {{"text", &SwirlySettings::text},
         {"width", &SwirlySettings::width},
         {"height", &SwirlySettings::height},
         {"fontName", &SwirlySettings::fontName},
         {"fontSize", &SwirlySettings::fontSize},
         {"yLocation", &SwirlySettings::yLocation},
         {"xLocation", &SwirlySettings::xLocation},
         {"backgroundColor", &SwirlySettings::backgroundColor}},
        SwirlySettings{}, [](const SwirlySettings& settings) {
            return Generated{buildSwirlyCode(settings), swirlyNotice()};
        });
}

}  // namespace

const std::vector<Kind>& allKinds() {
    static const std::vector<Kind> kinds{swirlyKind()};
    return kinds;
}

}  // namespace quillon::cli
