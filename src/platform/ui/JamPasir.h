// The hourglass while a long step runs: set by the constructor, back to normal by lepas() before any
// message, and by the destructor on every way out. Only a program with windows has a pointer to change.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace wp::ui {

class JamPasir {
public:
    explicit JamPasir(bool aktif = true)
        : aktif_(aktif && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (aktif_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~JamPasir() { lepas(); }
    JamPasir(const JamPasir&) = delete;
    JamPasir& operator=(const JamPasir&) = delete;

    void lepas()
    {
        if (aktif_)
            QGuiApplication::restoreOverrideCursor();
        aktif_ = false;
    }

private:
    bool aktif_;
};

} // namespace wp::ui
