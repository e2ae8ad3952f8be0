// What the window benchmarks share: the program's own main (the offscreen platform unless another
// is asked for, one QApplication, then Google Benchmark), one Quillon application over a scratch
// directory, and a window shown until it is painted.
#pragma once

class QWidget;

namespace quillon::gui {
class Application;
}

namespace quillon::bench {

// One Quillon application for the whole run, made on first use.
gui::Application& application();

// Returns once the shown window is exposed and has painted.
void waitPainted(QWidget* window);

// Shows the window and returns once it is exposed and has painted.
void showPainted(QWidget* window);

}  // namespace quillon::bench
