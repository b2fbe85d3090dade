// Records what the program asks of the process (ending, restarting, starting and opening programs)
// instead of doing it. Ending throws AkhirProgram so that "no further step runs" holds in a test.
#pragma once

#include "platform/system/Sistem.h"

#include <QList>
#include <QStringList>

struct AkhirProgram {
    int kode;
};

class ProsesUji : public wp::sys::ProcessControl {
public:
    struct Mulai {
        QString program;
        QStringList args;
        bool minimized;
    };
    [[noreturn]] void endNow(int kode) override
    {
        ++berakhir;
        throw AkhirProgram{kode};
    }
    bool restartSelf() override
    {
        ++dimulaiUlang;
        return true;
    }
    bool startDetached(const QString& program, const QStringList& args, bool minimized) override
    {
        dimulai.append({program, args, minimized});
        return true;
    }
    bool openWithDefault(const QString& path) override
    {
        dibuka.append(path);
        return bisaMembuka;
    }

    int berakhir = 0;
    int dimulaiUlang = 0;
    QList<Mulai> dimulai;
    QStringList dibuka;
    bool bisaMembuka = true;
};

// Installs a ProsesUji for the lifetime of the object.
class PasangProsesUji {
public:
    PasangProsesUji() : p_(std::make_shared<ProsesUji>()) { lama_ = wp::sys::aturProses(p_); }
    ~PasangProsesUji() { wp::sys::aturProses(lama_); }
    ProsesUji* operator->() { return p_.get(); }
    ProsesUji& operator*() { return *p_; }

private:
    std::shared_ptr<ProsesUji> p_;
    std::shared_ptr<wp::sys::ProcessControl> lama_;
};
