// Answers every message box from a script and records it, for the lifetime of the object.
#pragma once

#include "platform/ui/Pesan.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTest>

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

namespace QTest {
// Two text lists that differ are shown whole: QtTest's own comparison reports only the sizes when
// they differ, which hides which message came instead of which.
inline bool qCompare(const QStringList& t1, const QStringList& t2, const char* actual, const char* expected,
                     const char* file, int line)
{
    auto teks = [](const QStringList& l) {
        return QString::number(l.size()) + QStringLiteral(": \"") + l.join(QStringLiteral("\" | \"")) +
               QLatin1Char('"');
    };
    const QString a = teks(t1);
    const QString e = teks(t2);
    if (t1 != t2 && a == e) { // a text holding the separator: the first differing text is shown
        for (qsizetype i = 0; i < t1.size(); ++i)
            if (t1.at(i) != t2.at(i))
                return qCompare(t1.at(i), t2.at(i), actual, expected, file, line);
    }
    return qCompare(a, e, actual, expected, file, line);
}
} // namespace QTest
