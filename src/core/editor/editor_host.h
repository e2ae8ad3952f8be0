// What an editor's form needs of the program around it when Done succeeds: the desktop's
// services and the hand-off of the built code to the code preview window. The shell provides it;
// an editor module depends on this interface only, never on the shell above it.
#pragma once

#include <string>
#include <string_view>

#include "core/desktop/services.h"
#include "core/editor/kinds.h"

namespace quillon {

class EditorHost {
public:
    virtual Services& services() = 0;
    // Keeps the code and the kind that made it, shows the notice and opens the code preview
    // window over the editor.
    virtual void handOffToPreview(std::string code, AppletKindValue kind, std::string_view notice) = 0;

protected:
    ~EditorHost() = default;
};

}  // namespace quillon
