// Automation support: with WIRAPASAR_AUTOMATION=1 every widget's objectName becomes its accessible
// description and every top-level window activates itself when shown, so outside drivers find each
// control by its documented name.
#pragma once

class QApplication;

namespace wp::ui {

// Installs the application-wide filter when the variable is set; returns whether it did.
bool pasangOtomasi(QApplication& app);
bool pasangOtomasi(QApplication& app, bool aktif);

}  // namespace wp::ui
