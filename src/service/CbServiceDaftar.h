// The service register: the orders not yet picked up, newest first, refilled each time the window
// becomes active. The entry of the service module (the ribbon id "service").
#pragma once

#include "platform/ui/JendelaDaftar.h"
#include "service/JendelaService.h"

class QTreeWidget;

namespace wp {

class CbServiceDaftar : public JendelaService {
    Q_OBJECT
public:
    explicit CbServiceDaftar(QWidget* parent = nullptr);

    Q_INVOKABLE void IsiLV1();
    Q_INVOKABLE void Header();

    void Form_Activate();

    QTreeWidget* LV1;

protected:
    void aturTata(int tinggiTwip, int lebarTwip) override;

private:
    ui::LaporanMuat laporanMuat_;
};

} // namespace wp
