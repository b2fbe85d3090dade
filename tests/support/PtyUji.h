// A pseudo-terminal standing in for the cash drawer: the program writes to pathSlave(), the test reads
// back from the master side exactly the bytes that arrived.
#pragma once

#include <QByteArray>
#include <QString>

class PtyUji {
public:
    PtyUji();
    ~PtyUji();
    PtyUji(const PtyUji &) = delete;
    PtyUji &operator=(const PtyUji &) = delete;

    bool ok() const { return master_ >= 0 && slave_ >= 0; }
    QString pathSlave() const { return pathSlave_; }
    // Everything that arrives: waits up to tungguMs for the first byte, then reads until the line
    // has been quiet for a short while.
    QByteArray bacaSemua(int tungguMs);

private:
    int master_ = -1;
    int slave_ = -1; // kept open in raw mode so no byte is translated and the master never sees a hang-up
    QString pathSlave_;
};
