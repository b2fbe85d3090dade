// A window's long read: started off the window's thread (KerjaLatar), watched from the window's own
// event loop, so that the change that asked for it returns at once and every key, close or second
// change lands between reads, never inside one.
#pragma once

#include "platform/db/BacaLatar.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace wp::db {

class BacaanJendela : public QObject {
    Q_OBJECT
public:
    explicit BacaanJendela(QObject* parent);
    ~BacaanJendela() override;

    using Selesai = std::function<void(const std::optional<DbError>& galat)>;
    // Starts kerja (KerjaLatar::mulai on k) and lets the read started before it go: its selesai never
    // runs. While it reads, pantau runs on the window's thread every few ms (the rows so far on
    // screen); at its end selesai runs there, with the failure that ended it. A read that ends within
    // tungguMs() is shown before this returns, with the change that asked for it.
    void mulai(Koneksi& k, KerjaLatar::Kerja kerja, std::function<void()> pantau, Selesai selesai);
    // Lets the read go without showing it.
    void lepas();
    bool sedangMembaca() const { return bool(kerja_); }
    // Answers the window's events until the read is shown (a test or a measurement).
    void tungguSelesai();

    // How long a start waits for its read (WIRAPASAR_TUNGGU_BACA_MS, else 10 ms): a short read then
    // comes with its change, and a long one keeps the window answering.
    static int tungguMs();
    static void aturTungguMs(int ms);

signals:
    // A read ended (shown or failed) or was let go.
    void berhenti();

private:
    void periksa();
    struct Bel;

    std::shared_ptr<KerjaLatar> kerja_;
    std::function<void()> pantau_;
    Selesai selesai_;
    QTimer* jam_;
    // Rung from the reading thread at a job's end: the read is shown at once, not at the next tick.
    std::shared_ptr<Bel> bel_;
};

} // namespace wp::db
