// Application-wide filter of the automation support.
#include "platform/ui/Otomasi.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace wp::ui {

namespace {
class FilterOtomasi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        // Polish catches a widget before it is first shown; Show repeats the check, so a name set
        // or changed in between is still picked up.
        if (ev->type() == QEvent::Polish || ev->type() == QEvent::Show) {
            if (auto* w = qobject_cast<QWidget*>(obj)) {
                if (!w->objectName().isEmpty() && w->accessibleDescription() != w->objectName())
                    w->setAccessibleDescription(w->objectName());
                if (ev->type() == QEvent::Show && w->isWindow())
                    w->activateWindow();
            }
        }
        // Returning false lets the event go on to its widget; the filter only observes.
        return false;
    }
};
}  // namespace

bool pasangOtomasi(QApplication& app, bool aktif)
{
    if (!aktif)
        return false;
    app.installEventFilter(new FilterOtomasi(&app));
    return true;
}

bool pasangOtomasi(QApplication& app)
{
    // Only the exact value 1 switches it on: an unset variable, or "true", installs nothing.
    return pasangOtomasi(app, qEnvironmentVariable("WIRAPASAR_AUTOMATION") == QLatin1String("1"));
}

}  // namespace wp::ui
