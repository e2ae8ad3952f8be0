// quillon-gen on any settings text for every kind. An input whose first line is a kind's name
// ("swirly\n{...}") runs that kind on the rest; otherwise the first byte picks the kind. The rest is
// the JSON read from standard input.
//
// Exit 0: the code ends with the kind's closing line and uses CR LF only. Exit 1: the editor's
// message. Exit 2: exactly one line describing the usage error. Nothing else.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "core/scripts/fade_page.h"
#include "core/scripts/password_page.h"
#include "core/scripts/status_bar.h"
#include "core/shell/editor_registry.h"
#include "core/shell/windows.h"
#include "fuzz_check.h"

using quillon::fuzz::onlyCrLf;
using quillon::fuzz::require;

namespace {

// The last line of every kind's code: the applet's closing tag, or the end of the page for the
// kinds that make a whole page.
std::string_view closingLine(const quillon::EditorKind& kind) {
    switch (kind.kind) {
    case quillon::KindFade:
    case quillon::KindPassword:
    case quillon::KindStatusBar: return "</HTML>";
    default: return "</APPLET>";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto kinds = quillon::editorKinds();
    if (size == 0 || kinds.empty()) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const quillon::EditorKind* named =
        lineEnd == std::string_view::npos ? nullptr : quillon::editorKindNamed(input.substr(0, lineEnd));
    const quillon::EditorKind& kind = named ? *named : *kinds[data[0] % kinds.size()];
    std::istringstream in(std::string(input.substr(named ? lineEnd + 1 : 1)));
    std::ostringstream out;
    std::ostringstream err;
    const int status = quillon::cli::runQuillonGen({std::string(kind.cliName), "-", "--quiet"}, in, out, err);
    const std::string code = out.str();
    const std::string messages = err.str();

    require(status == 0 || status == 1 || status == 2, "the exit status is 0, 1 or 2");
    if (status == 0) {
        require(onlyCrLf(code), "the code uses CR LF only");
        std::string_view body = code;
        if (body.ends_with("\r\n")) body.remove_suffix(2);
        require(body.ends_with(closingLine(kind)), "the code ends with the kind's closing line");
        const std::size_t lineStart = body.rfind('\n');
        require((lineStart == std::string_view::npos ? body : body.substr(lineStart + 1)) == closingLine(kind),
                "the closing line stands alone");
    } else {
        require(code.empty(), "a refusal or usage error writes no code");
        require(!messages.empty() && messages.back() == '\n', "a refusal or usage error says why, line by line");
    }
    if (status == 2) {
        require(messages.find('\n') == messages.size() - 1, "a usage error is exactly one line");
        require(messages.find('\r') == std::string::npos, "a usage error holds no carriage return");
        require(messages.starts_with("quillon-gen: "), "a usage error names the program");
    }
    return 0;
}
