/*
 * Records each message box and answers it from a queue until destruction restores the previous
 * answerer.
 */
#include "support/PesanUji.h"

PesanUji::PesanUji()
{
    lama_ = wp::ui::aturPenjawab([this](const wp::ui::KotakPesan& k) {
        kotak_.append(k);
        if (saat_) {
            // Emptied before the call, so f may set a successor for the next box.
            auto f = std::move(saat_);
            saat_ = nullptr;
            f(k);
        }
        return jawaban_.isEmpty() ? k.bawaan : jawaban_.dequeue();
    });
}

PesanUji::~PesanUji() { wp::ui::aturPenjawab(std::move(lama_)); }

QStringList PesanUji::teks() const
{
    QStringList t;
    for (const auto& k : kotak_)
        t << k.teks;
    return t;
}
