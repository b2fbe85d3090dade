// The world of a back-office window test: the master-data world (database on the chosen engine, main
// window) with the back-office and stock-opname windows registered, a recorded process control, a
// recorded printer and a scripted file chooser.
#pragma once

#include "support/DuniaMaster.h"

#include "backoffice/DaftarJendelaBackoffice.h"
#include "platform/print/Tujuan.h"
#include "platform/ui/PemilihFile.h"
#include "stockopname/DaftarJendelaStokOpname.h"
#include "support/ProsesUji.h"

#include <QQueue>

struct DuniaBackoffice : DuniaMaster {
    explicit DuniaBackoffice(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis)
    {
        wp::DaftarJendelaBackoffice();
        wp::DaftarJendelaStokOpname();
        cetak = wp::print::aturTujuanUji();
        pemilihLama = wp::ui::aturPemilihFile([this](const wp::ui::PermintaanFile& p, bool simpan) {
            diminta.append(p);
            disimpan.append(simpan);
            return file.isEmpty() ? QString() : file.dequeue();
        });
    }
    ~DuniaBackoffice()
    {
        wp::ui::aturPemilihFile(pemilihLama);
        wp::print::aturTujuan(nullptr);
    }

    template <class T> T* bukaLewat(const QString& nama)
    {
        if (!wp::ui::jendela(QStringLiteral("FrmUtama")))
            masuk();
        wp::ui::beriFokus(nama);
        proses();
        return wp::ui::jendela<T>(nama);
    }

    int hitung(const QString& tabel)
    {
        return baca(QStringLiteral("SELECT count(*) AS n FROM ") + tabel).at(0).nilai(0).toInt();
    }

    PasangProsesUji prosesUji;
    std::shared_ptr<wp::print::TujuanRekam> cetak;
    QQueue<QString> file; // the answers of the file chooser, in order (empty: cancelled)
    QList<wp::ui::PermintaanFile> diminta;
    QList<bool> disimpan;
    wp::ui::PemilihFile pemilihLama;
};
