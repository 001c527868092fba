// SPDX-License-Identifier: MIT
#include "tiko/Road.h"

#include "program/CommandLineText.h"
#include "settings/ParameterDerivation.h"
#include "tiko/Options.h"
#include "tiko/Placement.h"
#include "tiko/RoadFiguresTip.h"
#include "tiko/RoadWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace tiko {

Road::Road(PositionStore& store, LoopStart start)
    : loopStart_(start), positions_(store, Warn), traffic_(pump_, clock_, positions_.positions()) {
    setWindowTitle(tr("Tiko"));
    // A fixed single border: the close box and the system menu, nothing to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    road_ = new RoadWidget(traffic_.images(), pictures_, this);
    road_->setAccessibleName(tr("Road"));
    figuresTip_ = new RoadFiguresTip(*road_);
    setCentralWidget(road_);
    connect(road_, &RoadWidget::roadDoubleClicked, this, &Road::Form_DblClick);
    CreateMenu();
    carGen_.setInterval(CarGenerator::kTickMs);
    connect(&carGen_, &QTimer::timeout, this, &Road::CarGen_Timer);
    carGen_.start();
    traffic_.loop().SetPassesDoneHandler([this] { FramePassesDone(); });
    Form_Load();
}

Road::~Road() = default;

void Road::CreateMenu() {
    Tiko_Menu = menuBar()->addMenu(tr("&Tiko"));
    connect(Tiko_Menu, &QMenu::aboutToShow, this, &Road::Tiko_Menu_Click);
    // An open menu holds the frame loop in the pump where it opened, until it closes.
    connect(Tiko_Menu, &QMenu::aboutToShow, this, [this] { pump_.SetHeld(true); });
    connect(Tiko_Menu, &QMenu::aboutToHide, this, [this] { pump_.SetHeld(false); });
    ViewOptions_Menu = Tiko_Menu->addAction(tr("Tiko &Options..."));
    connect(ViewOptions_Menu, &QAction::triggered, this, &Road::ViewOptions_Menu_Click);
    Tiko_Menu->addSeparator();
    AlwaysOnTop_Menu = Tiko_Menu->addAction(tr("&Always On Top"));
    AlwaysOnTop_Menu->setCheckable(true);
    connect(AlwaysOnTop_Menu, &QAction::triggered, this, &Road::AlwaysOnTop_Menu_Click);
    connect(&aboveState_, &AboveStateWatch::aboveChanged, this, &Road::FollowAboveState,
            Qt::QueuedConnection);
    Dock_Menu = Tiko_Menu->addAction(tr("&Dock"));
    connect(Dock_Menu, &QAction::triggered, this, &Road::Dock_Menu_Click);
    Tiko_Menu->addSeparator();
    Exit_Menu = Tiko_Menu->addAction(tr("&Exit"));
    connect(Exit_Menu, &QAction::triggered, this, &Road::Exit_Menu_Click);
    // A Wayland client can neither place its window nor keep it above others.
    AlwaysOnTop_Menu->setEnabled(CanPlaceWindow());
    Dock_Menu->setEnabled(CanPlaceWindow());
}

bool Road::CanPlaceWindow() {
    return !QGuiApplication::platformName().startsWith("wayland");
}

// The window is sized to the road and the menu bar; the traffic state starts empty; the stored
// positions are loaded and the parameters derived from them; the sprite sheets are cut into
// their cells.
void Road::Form_Load() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    LoadPositions();
    DeriveAllParameters(positions_.positions(), traffic_.globals());
    pictures_.CutSheets();
}

// Loads the positions unless they are loaded already; a closed dialog that waits to be
// destroyed goes then.
void Road::LoadPositions() {
    if (positions_.Load()) {
        options_.reset();
    }
}

Options* Road::options() const {
    return options_ && !options_->Unloaded() ? options_.get() : nullptr;
}

// The dialog is built when it is first opened after a load, and centred then.
Options& Road::OpenOptions() {
    LoadPositions();
    if (!options_) {
        options_ = std::make_unique<Options>(positions_.positions(), traffic_.globals(), this);
        connect(options_.get(), &Options::unloaded, this, &Road::OptionsUnloaded);
    }
    return *options_;
}

void Road::ShowCentred() {
    adjustSize();
    CentreOnScreen();
    show();
    // Without a window manager no activation arrives unless the window asks for it.
    activateWindow();
}

void Road::CentreOnScreen() {
    move(CentredTopLeft(frameGeometry().size(), screen()->availableGeometry()));
}

bool Road::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return handled;
}

// Only the first activation does anything; every later one arrives from inside the frame loop it
// entered. The window manager's frame is known only once the window is mapped, so it centres the
// window again with it: a window that a user moves later stays where it is, even when a window
// manager appears later. Then it enters the frame loop, which runs until the program ends.
void Road::Form_Activate() {
    if (activatedBefore_) {
        return;
    }
    activatedBefore_ = true;
    if (frameGeometry().size() != size()) {
        CentreOnScreen();
    }
    if (loopStart_ == LoopStart::OnActivation) {
        traffic_.loop().RunTraffic();
    }
}

void Road::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

// Ends the program at once, from inside whatever pump the request arrived in. The options are
// not saved on this path: only closing the options dialog saves them.
void Road::Form_Unload() {
    carGen_.stop();
    traffic_.loop().RequestStop();
    pump_.SetHeld(false);
    if (options_) {
        options_->Abandon();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::quit();
}

// While the modal options dialog or the menu holds up the frame loop, a new car still appears
// at its entry.
void Road::CarGen_Timer() {
    LoadPositions();
    traffic_.generator().CarGen_Timer();
    if (modalOptionsOpen_ || pump_.Held()) {
        road_->UpdateCars();
    }
}

void Road::FramePassesDone() {
    const std::int32_t frameStart = traffic_.globals().FrameStart;
    frameLog_.FrameStarted(frameStart);
    road_->UpdateCars();
    road_->DescribeTraffic(traffic_.state(), frameStart);
    figuresTip_->FrameDone(frameStart, traffic_.state(), traffic_.images());
}

// Closing the dialog saves the positions; the next load, at the next tick at the latest, reads
// what the close wrote. After a failed save the user's positions stay in force: the traffic
// follows them, the dialog shows them, and the next close tries the save again.
void Road::OptionsUnloaded() {
    const SaveResult result = positions_.Save();
    ViewOptions_Menu->setEnabled(true);
    if (result.ok) {
        return;
    }
    auto* message = new QMessageBox(
        QMessageBox::Warning, tr("Tiko"),
        tr("The options could not be saved to \"%1\": %2.").arg(result.filePath, result.reason),
        QMessageBox::Ok, this);
    // The path and the reason come from outside: shown as they are, never read as markup.
    message->setTextFormat(Qt::PlainText);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setModal(false);
    message->show();
}

// Only the dialog's own close enables the options entry again.
void Road::Tiko_Menu_Click() {
    if (options() && options()->isVisible()) {
        ViewOptions_Menu->setEnabled(false);
    }
    Dock_Menu->setEnabled(CanPlaceWindow() && frameGeometry().topLeft() != DockPosition());
}

// Shown modally, the dialog holds up the frame loop, which called this from one of its pumps:
// the cars stand still until it is closed, while generator ticks still arrive.
void Road::ViewOptions_Menu_Click() {
    modalOptionsOpen_ = true;
    OpenOptions().exec();
    modalOptionsOpen_ = false;
}

void Road::Form_DblClick() {
    Options& dialog = OpenOptions();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

// The check mark has already changed when this runs. Only the window's stacking changes:
// setting the hint on the native window keeps it, its position and its id as they are.
void Road::AlwaysOnTop_Menu_Click() {
    const bool onTop = AlwaysOnTop_Menu->isChecked();
    overrideWindowFlags(onTop ? windowFlags() | Qt::WindowStaysOnTopHint
                              : windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

// The window manager, or the user through its menu, may set or clear "above" itself: the check
// mark follows, and so does the window's own flag, so that the next choice does what it shows.
void Road::FollowAboveState(bool above) {
    if (AlwaysOnTop_Menu->isChecked() != above) {
        AlwaysOnTop_Menu->setChecked(above);
        AlwaysOnTop_Menu_Click();
    }
}

// Where the outer frame's top-left corner stands when its top-right corner is at the top-right
// corner of the work area of the screen the window is on: the screen less its panels, as the
// window is centred on, so that no panel covers the title bar or the menu.
QPoint Road::DockPosition() const {
    const QRect area = screen()->availableGeometry();
    return {area.right() + 1 - frameGeometry().width(), area.top()};
}

// Across first, then up; the size does not change.
void Road::Dock_Menu_Click() {
    const QPoint dock = DockPosition();
    move(dock.x(), frameGeometry().top());
    move(dock);
}

void Road::Exit_Menu_Click() {
    Form_Unload();
}

} // namespace tiko
