/*
 * Ties JSON field names to the members of two settings records and pairs each record with its code
 * builder, which makeKind turns into a Kind that can be run on a JSON object. allKinds builds both
 * on first use and returns the same list afterwards.
 */
#include "cli/kind.h"

#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"

namespace quillon::cli {

namespace {

Kind swirlyKind() {
    // Each row's member type decides what JSON it accepts: a string for std::string, true or false
    // for bool.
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
            // The notice is attached whether or not the build succeeded, so built has to be
            // checked first.
            return Generated{buildSwirlyCode(settings), swirlyNotice()};
        });
}

Kind typewriterKind() {
    return makeKind<TypewriterSettings>(
        "typewriter", "Typewriter text applet",
        {{"text", &TypewriterSettings::text},
         {"fontName", &TypewriterSettings::fontName},
         {"fontSize", &TypewriterSettings::fontSize},
         {"bold", &TypewriterSettings::bold},
         {"italic", &TypewriterSettings::italic},
         {"textColor", &TypewriterSettings::textColor},
         {"backgroundImage", &TypewriterSettings::backgroundImage},
         {"backgroundColor", &TypewriterSettings::backgroundColor},
         {"loops", &TypewriterSettings::loops},
         {"width", &TypewriterSettings::width},
         {"height", &TypewriterSettings::height},
         {"speed", &TypewriterSettings::speed}},
        TypewriterSettings{}, [](const TypewriterSettings& settings) {
            // The window never holds a value its number check rejected while typing.
            if (const auto refusal = typewriterTypingRefusal(settings))
                return Generated{BuildResult::failure(std::string(*refusal)), {}};
            // Reached only when the typing check finds nothing; a refusal skips the builder and
            // leaves the notice empty.
            return Generated{buildTypewriterCode(settings), typewriterNotice()};
        });
}

}  // namespace

const std::vector<Kind>& allKinds() {
    // Initialised once, so the returned reference stays valid between calls.
    static const std::vector<Kind> kinds{swirlyKind(), typewriterKind()};
    return kinds;
}

}  // namespace quillon::cli
