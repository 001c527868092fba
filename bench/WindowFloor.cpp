// SPDX-License-Identifier: MIT
// The floor under the road window's processor use and start-up: a window with Tiko's menu bar
// over a widget of the road's size that, frame after frame, paints a black rectangle, five
// marking lines and as many small rectangles as the road shows cars, and waits out the frame
// with a precise timer in Qt's event loop, as Tiko does. What Tiko costs beyond this is the
// price of its traffic and its own code. It hands its pixels to the X server as Qt does unless
// told otherwise, through shared memory; the processor benchmark also runs it with
// QT_XCB_NO_MITSHM set, sending them as Tiko does.
// Usage: window-floor FRAME_MS CARS
#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Floor : public QWidget {
  public:
    explicit Floor(int cars) : cars_(cars) {
        setFixedSize(81, 472);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) {
            painted_ = true; // tells a start-up measurement that the first frame is on screen
            std::printf("painted\n");
            std::fflush(stdout);
        }
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        for (const int x : {0, 4, 40, 76, 80}) {
            painter.fillRect(x, 0, 1, height(), QColor(255, 128, 0));
        }
        for (int car = 0; car < cars_; ++car) {
            const int lane = car % 2;
            const int top = (car * 97 + shift_) % height();
            painter.fillRect(lane == 0 ? 7 : 47, top, 26, 34, QColor(255, 0, 0));
        }
        shift_ = (shift_ + 3) % height();
    }

  private:
    int cars_;
    int shift_ = 0;
    bool painted_ = false;
};

// The same menu as Tiko's, so that both windows set up the same fonts before their first frame.
void AddMenu(QMainWindow& window) {
    QMenu* menu = window.menuBar()->addMenu("&Tiko");
    menu->addAction("Tiko &Options...");
    menu->addSeparator();
    menu->addAction("&Always On Top")->setCheckable(true);
    menu->addAction("&Dock");
    menu->addSeparator();
    menu->addAction("&Exit");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-floor FRAME_MS CARS\n");
        return 2;
    }
    const int frameMs = std::atoi(argv[1]);
    QMainWindow window;
    window.setWindowTitle("Floor");
    auto* floor = new Floor(std::atoi(argv[2]));
    window.setCentralWidget(floor);
    AddMenu(window);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    // One frame: repaint, then sleep in the event loop until the frame's time is up.
    QTimer frameDue;
    frameDue.setSingleShot(true);
    frameDue.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    clock.start();
    qint64 frameStart = 0;
    for (;;) {
        frameStart = clock.elapsed();
        floor->update();
        QCoreApplication::processEvents();
        for (qint64 left = frameMs - (clock.elapsed() - frameStart); left > 0;
             left = frameMs - (clock.elapsed() - frameStart)) {
            frameDue.start(static_cast<int>(left));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            frameDue.stop();
        }
        if (!window.isVisible()) {
            return 0;
        }
    }
}
