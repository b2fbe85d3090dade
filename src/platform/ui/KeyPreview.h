// A window's key preview: one filter per window sees every key of the window and its controls before
// they do. Letter combinations match the modifier exactly (Ctrl alone or Alt alone), and the window's
// buttons keep their "&" captions without the automatic mnemonics that would run a click a second time.
//
//   auto* kp = new ui::KeyPreview(this);
//   kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
//   kp->kombinasi(Qt::Key_T, [this] { CmdTambah_Click(); }, ui::KeyPreview::bisaDiklik(CmdTambah));
//   ui::KeyPreview::lepasMnemonik(CmdTambah);   // after every setText of a "&" caption
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace wp::ui {

// The modifier state of a key as the windows test it; the keypad flag is ignored.
enum class Pengubah { Tidak, Ctrl, Alt, Lain };
Pengubah pengubahTepat(Qt::KeyboardModifiers m);

class KeyPreview : public QObject {
public:
    // Parented to the window; it lives and previews as long as the window does.
    explicit KeyPreview(QWidget* jendela);
    ~KeyPreview() override;

    using Aksi = std::function<void()>;
    using Syarat = std::function<bool()>;

    // Ctrl+key or Alt+key (exactly one of the two, nothing else held) runs aksi when syarat (if given)
    // holds at that moment. Such a key is consumed even when syarat does not hold.
    void kombinasi(Qt::Key tombol, Aksi aksi, Syarat syarat = {});
    void kombinasiCtrl(Qt::Key tombol, Aksi aksi, Syarat syarat = {});
    void kombinasiAlt(Qt::Key tombol, Aksi aksi, Syarat syarat = {});
    // Forgets every combination (a window of a shared base that handles no keys of its own).
    void hapusKombinasi() { entri_.clear(); }

    // Sees every key press of the window before the combinations; returns true to consume it
    // (function keys, Enter and Escape handling of a window).
    void aturPenangan(std::function<bool(QKeyEvent*)> penangan);

    // The condition "the button is visible (to its window) and enabled".
    static Syarat bisaDiklik(QAbstractButton* b);
    // Clears the shortcut Qt derives from a "&" caption; the caption keeps its text.
    static void lepasMnemonik(QAbstractButton* b);
    // lepasMnemonik for every button inside w.
    static void lepasSemuaMnemonik(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Entri {
        Qt::Key tombol;
        Pengubah pengubah;
        Aksi aksi;
        Syarat syarat;
    };
    const Entri* cari(const QKeyEvent* ke) const;
    bool milikJendela(QObject* o) const;

    QPointer<QWidget> jendela_;
    std::vector<Entri> entri_;
    std::function<bool(QKeyEvent*)> penangan_;
};

}  // namespace wp::ui
