// A stand-in MySQL server on the loopback for the login's tests: it greets as a server does (naming
// the login plugin it is given, offering no TLS), then, once the client has answered, asks it to
// switch to another plugin; whatever it answers is turned away as a wrong password. It keeps every
// byte the client sends until the client hangs up.
// Link Qt6::Network.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>
#include <thread>

class ServerPalsu {
public:
    // pindahKe empty: no switch, the client's first answer is all it waits for.
    explicit ServerPalsu(QByteArray pluginSapaan, QByteArray pindahKe = {})
        : sapaan_(std::move(pluginSapaan)), pindahKe_(std::move(pindahKe))
    {
        std::promise<quint16> siap;
        std::future<quint16> port = siap.get_future();
        // Its own thread: the client's connect blocks the test's thread until it ends.
        jalan_ = std::thread([this, &siap] { layani(siap); });
        port_ = port.get();
    }
    ~ServerPalsu() { selesai(); }
    ServerPalsu(const ServerPalsu&) = delete;
    ServerPalsu& operator=(const ServerPalsu&) = delete;

    quint16 port() const { return port_; }
    // Everything the client sent; waits until it hung up (at most 10 s).
    QByteArray diterima()
    {
        selesai();
        return diterima_;
    }
    // The login answer in the client's first packet (the scramble it made of the password; empty for
    // an empty password).
    QByteArray jawabanLogin()
    {
        selesai();
        if (diterima_.size() < 4 + 32)
            return {};
        const QByteArray isi = diterima_.mid(4, panjang(diterima_, 0));
        const qsizetype akhirUser = isi.indexOf('\0', 32);
        if (akhirUser < 0 || akhirUser + 1 >= isi.size())
            return {};
        // A length of one byte: the scramble is at most 32 bytes.
        return isi.mid(akhirUser + 2, quint8(isi[akhirUser + 1]));
    }
    // How many packets the client sent; waits as diterima does.
    int jumlahPaket()
    {
        selesai();
        int n = 0;
        for (qsizetype i = 0; i + 4 <= diterima_.size(); ++n)
            i += 4 + panjang(diterima_, i);
        return n;
    }

private:
    static qsizetype panjang(const QByteArray& b, qsizetype i)
    {
        return quint8(b[i]) | quint8(b[i + 1]) << 8 | quint8(b[i + 2]) << 16;
    }
    static QByteArray paket(quint8 urutan, const QByteArray& isi)
    {
        QByteArray p;
        p.append(char(isi.size() & 0xff)).append(char(isi.size() >> 8 & 0xff)).append(char(isi.size() >> 16 & 0xff));
        p.append(char(urutan)).append(isi);
        return p;
    }
    static QByteArray le(quint32 v, int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char(v >> 8 * i & 0xff));
        return b;
    }
    QByteArray salam() const
    {
        // Every capability but TLS and compression; 20 bytes of scramble in two parts.
        const quint32 kemampuan = 0xffffffffu & ~(1u << 11) & ~(1u << 5);
        const QByteArray acak("abcdefghijklmnopqrst");
        QByteArray s;
        s.append(char(10)).append("5.5.5-10.11.0-MariaDB").append('\0');
        s.append(le(7, 4)).append(acak.left(8)).append('\0');
        s.append(le(kemampuan & 0xffff, 2)).append(char(45)).append(le(2, 2)).append(le(kemampuan >> 16, 2));
        s.append(char(21)).append(QByteArray(10, '\0'));
        s.append(acak.mid(8)).append('\0').append(sapaan_).append('\0');
        return paket(0, s);
    }
    // Reads until a whole packet from byte dari on has arrived; false when the client hung up.
    bool bacaPaket(QTcpSocket& c, qsizetype dari)
    {
        for (;;) {
            if (diterima_.size() >= dari + 4 && diterima_.size() >= dari + 4 + panjang(diterima_, dari))
                return true;
            if (!c.waitForReadyRead(10000))
                return false;
            diterima_ += c.readAll();
        }
    }
    void layani(std::promise<quint16>& siap)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        siap.set_value(server.serverPort());
        if (!server.waitForNewConnection(10000))
            return;
        QTcpSocket* c = server.nextPendingConnection();
        c->write(salam());
        c->waitForBytesWritten(5000);
        quint8 urutan = 2;
        if (bacaPaket(*c, 0) && !pindahKe_.isEmpty()) {
            const qsizetype pertama = 4 + panjang(diterima_, 0);
            c->write(paket(urutan, QByteArray(1, char(0xfe)) + pindahKe_ + '\0' + "abcdefghijklmnopqrst" + '\0'));
            c->waitForBytesWritten(5000);
            urutan += 2;
            bacaPaket(*c, pertama);
        }
        // Whoever answered is turned away as a wrong password would be.
        if (c->state() == QAbstractSocket::ConnectedState) {
            c->write(paket(urutan, QByteArray("\xff\x15\x04#28000Access denied")));
            c->waitForBytesWritten(5000);
        }
        while (c->state() == QAbstractSocket::ConnectedState && c->waitForReadyRead(5000))
            diterima_ += c->readAll();
        diterima_ += c->readAll();
        delete c;
    }
    void selesai()
    {
        if (jalan_.joinable())
            jalan_.join();
    }

    QByteArray sapaan_;
    QByteArray pindahKe_;
    QByteArray diterima_;
    quint16 port_ = 0;
    std::thread jalan_;
};
