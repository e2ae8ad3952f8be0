// What an editor is: its identity (AppletKind, window, names, places in the main window, its
// quillon-gen name) and its definition (field table, Done, and optionally the initial record,
// extra checks and project files). Each editor module defines one; the registry lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/build_result.h"
#include "core/codegen/fields.h"
#include "core/editor/kinds.h"

namespace quillon {

struct FieldInfo {
    std::string key;
    std::string shape;  // as --list shows it
};

// A project file to start from and one to write (the animation editor's Open and Save).
struct ProjectFiles {
    std::optional<std::string> open;
    std::optional<std::string> save;
};

// The outcome of running an editor's Done on settings from outside the window.
struct [[nodiscard]] OutsideRun {
    std::string usageError;             // non-empty: the settings or a project file could not be used
    bool inSettings = false;            // the usage error is about a field of the settings
    std::vector<std::string> warnings;  // the typing checks' warnings, shown before Done's own messages
    Generated generated;
};

// Where an editor stands in the main window: its picture button's control name, the title and
// description shown while the pointer is over it, and its place, row by row, left to right.
struct MainWindowButton {
    int rank;
    std::string_view control;      // "SSCommand4"
    std::string_view title;        // shown in Label3
    std::string_view description;  // shown in Label2
};

// The editor's entry in the main window's Applets menu and its place, top to bottom.
struct AppletsMenuItem {
    int rank;
    std::string_view control;  // "mnuAppletsSwirly"
    std::string_view caption;  // "&Swirly Text..."
};

// Everything the shell knows of an editor: who it is, how its window is named and captioned,
// where it stands in the main window, and its name for quillon-gen.
struct EditorIdentity {
    AppletKindValue kind;
    std::string_view windowName;  // "Swirly": the window's short name and object name
    std::string_view caption;     // "Swirly Text"
    std::string_view helpTopic;   // the anchor of its section in the help book
    MainWindowButton button;
    AppletsMenuItem menuEntry;
    std::string_view picture;      // the button's picture in the program's resources ("swirly.svg")
    int unloadRank;                // its place when the return to the main menu unloads the editors
    std::string_view cliName;      // "swirly", "image-effects"
    std::string_view description;  // "Swirly text applet"
};

class EditorKind {
public:
    explicit EditorKind(const EditorIdentity& identity)
        : kind(identity.kind),
          window(editorWindow(identity.kind)),
          windowName(identity.windowName),
          caption(identity.caption),
          helpTopic(identity.helpTopic),
          button(identity.button),
          menuEntry(identity.menuEntry),
          picture(identity.picture),
          unloadRank(identity.unloadRank),
          cliName(identity.cliName),
          description(identity.description) {}
    virtual ~EditorKind() = default;

    const AppletKindValue kind;
    const WindowId window;
    const std::string_view windowName;
    const std::string_view caption;
    const std::string_view helpTopic;
    const MainWindowButton button;
    const AppletsMenuItem menuEntry;
    const std::string_view picture;
    const int unloadRank;
    const std::string_view cliName;
    const std::string_view description;

    virtual std::vector<FieldInfo> fieldList() const = 0;
    // Whether the kind reads and writes project files.
    virtual bool hasProjectFiles() const { return false; }
    // Reads the settings as the window would hold them (starting from the window at load, or from
    // a project file) and runs Done on them.
    virtual OutsideRun runOutside(SettingsValue&& settings, const ProjectFiles& files) const = 0;
};

template <class Settings>
class EditorOf : public EditorKind {
public:
    struct Definition {
        EditorIdentity identity;
        FieldTable<Settings> fields;
        // Done's work: checks and builds, with the notice and any messages shown on the way.
        Generated (*generate)(const Settings&);
        // The window's fields as it loads; a default record unless given.
        Settings (*initial)() = nullptr;
        // Typing warnings beyond the field table's (per-row checks), in the order shown.
        std::vector<std::string> (*extraWarnings)(const Settings&) = nullptr;
        // A check of the fields as read that one field alone cannot make (a slider whose range
        // depends on another field): fails with the usage error, naming the field.
        Result<> (*checkRead)(const Settings&) = nullptr;
        // Project files: read into the record, or write the record; fail with the reason. Opening
        // adds the messages the editor's Open shows without failing (rows left out) to `notes`.
        Result<> (*openProject)(const std::string& path, Settings&, std::vector<std::string>& notes) = nullptr;
        Result<> (*saveProject)(const std::string& path, const Settings&) = nullptr;
    };

    explicit EditorOf(Definition definition) : EditorKind(definition.identity), definition_(definition) {}

    FieldTable<Settings> fields() const { return definition_.fields; }
    Settings initial() const { return definition_.initial ? definition_.initial() : Settings{}; }
    Generated generate(const Settings& settings) const { return definition_.generate(settings); }

    std::vector<FieldInfo> fieldList() const override {
        std::vector<FieldInfo> list;
        for (const Field<Settings>& field : definition_.fields)
            list.push_back({std::string(field.key), describeField(field)});
        return list;
    }

    bool hasProjectFiles() const override { return definition_.openProject && definition_.saveProject; }

    OutsideRun runOutside(SettingsValue&& object, const ProjectFiles& files) const override {
        OutsideRun run;
        Settings settings = initial();
        if (files.open && definition_.openProject) {
            if (auto opened = definition_.openProject(*files.open, settings, run.warnings); !opened) {
                run.usageError = opened.message();
                return run;
            }
        }
        // The settings tree goes as soon as its fields are read, before any code is built.
        if (auto read = readSettings(definition_.fields, SettingsValue(std::move(object)), settings); !read) {
            run.usageError = read.message();
            run.inSettings = true;
            return run;
        }
        if (definition_.checkRead) {
            if (auto checked = definition_.checkRead(settings); !checked) {
                run.usageError = checked.message();
                run.inSettings = true;
                return run;
            }
        }
        // The window never holds a value that its check took out of the field.
        if (auto typed = typingRefusal(definition_.fields, settings); !typed) {
            run.generated.built = typed.error();
            return run;
        }
        for (std::string& warning : typingWarnings(definition_.fields, settings))
            run.warnings.push_back(std::move(warning));
        if (definition_.extraWarnings)
            for (std::string& warning : definition_.extraWarnings(settings)) run.warnings.push_back(std::move(warning));
        run.generated = generate(settings);
        if (run.generated.built.ok() && files.save && definition_.saveProject) {
            if (auto saved = definition_.saveProject(*files.save, settings); !saved) run.usageError = saved.message();
        }
        return run;
    }

private:
    Definition definition_;
};

}  // namespace quillon
