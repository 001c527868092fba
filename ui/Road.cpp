#include "Road.h"

#include "ParameterDerivation.h"
#include "RoadWidget.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace tiko {

Road::Road(LoopStart start)
    : loopStart_(start), generator_({traffic_, globals_, carImages_, random_, clock_, positions_}),
      loop_({traffic_, globals_, carImages_, pump_, clock_}) {
    setWindowTitle("Tiko");
    // A fixed single border: the close box and the system menu, nothing to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    road_ = new RoadWidget(carImages_, pictures_, this);
    setCentralWidget(road_);
    connect(road_, &RoadWidget::roadDoubleClicked, this, &Road::Form_DblClick);
    CreateMenu();
    CarGen.setInterval(CarGenerator::kTickMs);
    connect(&CarGen, &QTimer::timeout, this, &Road::CarGen_Timer);
    CarGen.start();
    loop_.SetPassesDoneHandler([this] { FramePassesDone(); });
    Form_Load();
}

Road::~Road() = default;

void Road::CreateMenu() {
    Tiko_Menu = menuBar()->addMenu("&Tiko");
    ViewOptions_Menu = Tiko_Menu->addAction("Tiko &Options...");
    Tiko_Menu->addSeparator();
    AlwaysOnTop_Menu = Tiko_Menu->addAction("&Always On Top");
    AlwaysOnTop_Menu->setCheckable(true);
    Dock_Menu = Tiko_Menu->addAction("&Dock");
    Tiko_Menu->addSeparator();
    Exit_Menu = Tiko_Menu->addAction("&Exit");
    connect(Exit_Menu, &QAction::triggered, this, &Road::Form_Unload);
}

// The window is sized to the road and the menu bar; the traffic state starts empty; the
// parameters come from the stored settings; the sprite sheets are cut into their cells.
void Road::Form_Load() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SettingsStore().ReadPositions(positions_);
    DeriveAllParameters(positions_, globals_);
    pictures_.CutSheets();
}

void Road::ShowCentred() {
    adjustSize();
    CentreOnScreen();
    show();
    // Without a window manager no activation arrives unless the window asks for it.
    activateWindow();
}

// The window manager's frame is known only once the window is mapped, so the first activation
// centres the window again with it.
void Road::CentreOnScreen() {
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->geometry().center());
    move(frame.topLeft());
}

bool Road::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        if (!centredWithFrame_ && frameGeometry().size() != size()) {
            centredWithFrame_ = true;
            CentreOnScreen();
        }
        Form_Activate();
    }
    return handled;
}

// Enters the frame loop on the first activation; every later one arrives from inside it.
void Road::Form_Activate() {
    if (loopStart_ == LoopStart::OnActivation) {
        loop_.Form_Activate();
    }
}

void Road::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

// Ends the program at once, from inside whatever pump the request arrived in. The options are
// not saved on this path: only closing the options dialog saves them.
void Road::Form_Unload() {
    CarGen.stop();
    loop_.RequestStop();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::quit();
}

void Road::CarGen_Timer() { generator_.CarGen_Timer(); }

void Road::Form_DblClick() {}

void Road::FramePassesDone() {
    frameLog_.FrameStarted(globals_.FrameStart);
    road_->update();
}

} // namespace tiko
