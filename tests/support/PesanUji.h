// Answers every message box from a script and records it, for the lifetime of the object.
#pragma once

#include "platform/ui/Pesan.h"

#include <QList>
#include <QQueue>

class PesanUji {
public:
    PesanUji();
    ~PesanUji();

    // Answers in order; when the script runs out a box gets its default button.
    void jawab(wp::ui::Jawaban j) { jawaban_.enqueue(j); }
    // Runs once, after the next box is recorded and before it is answered (to inspect the state).
    void saatKotak(std::function<void(const wp::ui::KotakPesan&)> f) { saat_ = std::move(f); }

    const QList<wp::ui::KotakPesan>& kotak() const { return kotak_; }
    int jumlah() const { return kotak_.size(); }
    const wp::ui::KotakPesan& terakhir() const { return kotak_.last(); }
    QStringList teks() const;
    void bersihkan() { kotak_.clear(); }

private:
    QList<wp::ui::KotakPesan> kotak_;
    QQueue<wp::ui::Jawaban> jawaban_;
    std::function<void(const wp::ui::KotakPesan&)> saat_;
    wp::ui::Penjawab lama_;
};
