// A private world for one test: the folder beside the program and the settings store both point
// into a temporary folder, and the shared globals start as the program starts them.
#pragma once

#include <QString>
#include <QTemporaryDir>

class LingkunganUji {
public:
    LingkunganUji();
    ~LingkunganUji();
    QString folder() const { return dir_.path(); }
    QString file(const QString& nama) const { return dir_.filePath(nama); }
    void tulisFile(const QString& nama, const QByteArray& isi) const;
    QByteArray bacaFile(const QString& nama) const;

private:
    QTemporaryDir dir_;
    QByteArray homeLama_;
};
