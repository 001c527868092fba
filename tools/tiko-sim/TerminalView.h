#pragma once

#include "CarImageTable.h"
#include "TrafficState.h"

#include <string>
#include <termios.h>

namespace tiko {

// Draws the road in the terminal: the two lanes as columns, each car a block in its colour,
// redrawn in place. Owns the terminal while it lives and gives it back as it found it.
class TerminalView {
  public:
    TerminalView();
    ~TerminalView();
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    void Draw(std::int64_t frame, const TrafficState& traffic, const CarImageTable& images);
    // True once the user pressed q.
    bool QuitPressed();

  private:
    std::string Frame(int rows, std::int64_t frame, const TrafficState& traffic,
                      const CarImageTable& images) const;

    termios saved_{};
    bool restoreTerminal_ = false;
};

} // namespace tiko
