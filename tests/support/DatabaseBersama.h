// One test database per engine, kept for the whole run of a test class (a MariaDB database costs a
// second or two to build), made with the program's tables and columns on first use; release it in
// cleanupTestCase.
//
//   DatabaseBersama db_;
//   db::Koneksi& k = db_.kosongkan(jenis, {"Kas", "Biaya"});   // every case from emptied tables
#pragma once

#include "startup/Skema.h"
#include "support/DatabaseUji.h"

#include <QHash>
#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <memory>

class DatabaseBersama {
public:
    std::shared_ptr<DatabaseUji> untuk(const QString& jenis)
    {
        std::shared_ptr<DatabaseUji>& db = db_[jenis];
        if (!db) {
            db = std::make_shared<DatabaseUji>(jenis);
            wp::buatTabelPada(*db->koneksi());
            wp::tambahKolomPada(*db->koneksi());
        }
        return db;
    }
    void lepas() { db_.clear(); }

    // The engine's database with the given tables emptied.
    template <class Tabel> wp::db::Koneksi& kosongkan(const QString& jenis, const Tabel& tabel)
    {
        wp::db::Koneksi& k = *untuk(jenis)->koneksi();
        for (const char* t : tabel)
            k.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        return k;
    }
    wp::db::Koneksi& kosongkan(const QString& jenis, std::initializer_list<const char*> tabel)
    {
        return kosongkan<std::initializer_list<const char*>>(jenis, tabel);
    }

private:
    QHash<QString, std::shared_ptr<DatabaseUji>> db_;
};
