// SPDX-License-Identifier: MIT
#pragma once

// A private D-Bus session with its own accessibility bus (at-spi2-core's bus launcher and
// registry), started and stopped by the tests, and what a screen reader does on it: it asks the
// registry for events, reads the programs' accessible trees and watches what they announce. The
// trees are read with gdbus, one property at a time: Qt 6.4's bridge crashes the program it
// serves when a client asks it for all properties at once (org.freedesktop.DBus.Properties.GetAll).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tiko::testing {

// An object of a program's accessible tree: the program's name on the bus, and the object's path.
struct Accessible {
    QString bus;
    QString path;
    bool IsValid() const { return !bus.isEmpty() && !path.isEmpty(); }
};

class AtSpiBus {
  public:
    AtSpiBus();
    ~AtSpiBus();
    AtSpiBus(const AtSpiBus&) = delete;
    AtSpiBus& operator=(const AtSpiBus&) = delete;

    bool Ready() const { return !address_.isEmpty(); }
    // What a Qt program needs to show itself on this bus ("NAME=value").
    QStringList Environment() const;
    // Has the registry pass these events on ("object:property-change:accessible-description"),
    // as a screen reader does when it starts; programs that start later send them.
    bool Listen(const QStringList& events);

    // The root of the program of this name, waiting up to timeoutMs for it to show.
    Accessible Application(const QString& name, int timeoutMs = 10000);
    // The first object below `root`, breadth first, with this role ("slider") and name.
    Accessible Find(const Accessible& root, const QString& role, const QString& name);
    QStringList Children(const Accessible& object);
    QString RoleName(const Accessible& object);
    // A text property of org.a11y.atspi.Accessible: "Name", "Description".
    QString Text(const Accessible& object, const QString& property);
    // Sets the slider's value as assistive technology does, through its Value interface.
    bool SetValue(const Accessible& object, double value);

    // Starts watching what the program on this bus name signals.
    bool Watch(const QString& bus);
    // The signals seen since Watch, one a line as gdbus prints them.
    QString Heard();

  private:
    // gdbus call on the accessibility bus; what it printed, empty on failure.
    QString Call(const Accessible& object, const QString& method,
                 const QStringList& arguments = {});
    QProcessEnvironment SessionEnvironment() const;

    QTemporaryDir runtime_;
    QProcess session_;
    QProcess launcher_;
    QProcess monitor_;
    QString sessionAddress_;
    QString address_; // of the accessibility bus
    QString heard_;
};

} // namespace tiko::testing
