// A loopback TCP relay in front of the test server, for the roads a cable or a server takes: it
// passes bytes both ways until told to go silent (the sockets stay open, nothing more passes either
// way, as with a pulled cable; told to talk again, it passes what was held back) or to die (every socket closed and no more listening, as a stopped
// server). Its own thread; header only.
#pragma once

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

class ProksiTcp {
public:
    explicit ProksiTcp(quint16 tujuan) : tujuan_(tujuan)
    {
        dengar_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(dengar_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(dengar_, 16);
        socklen_t n = sizeof a;
        ::getsockname(dengar_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        if (::pipe(bangun_) != 0)
            bangun_[0] = bangun_[1] = -1;
        jalan_ = std::thread([this] { layani(); });
    }
    ~ProksiTcp()
    {
        berhenti_ = true;
        bangunkan();
        jalan_.join();
        tutupSemua();
        ::close(bangun_[0]);
        ::close(bangun_[1]);
    }
    ProksiTcp(const ProksiTcp&) = delete;
    ProksiTcp& operator=(const ProksiTcp&) = delete;

    quint16 port() const { return port_; }
    // Nothing passes any more; every socket stays open.
    void diam()
    {
        diam_ = true;
        bangunkan();
    }
    // Bytes pass again, those held back while silent first (the cable back in).
    void bicara()
    {
        diam_ = false;
        bangunkan();
    }
    // Every socket closed, the port no longer listened on: a connect is refused.
    void mati()
    {
        mati_ = true;
        bangunkan();
        // Wait until the relay's thread has closed them.
        while (!sudahMati_)
            std::this_thread::yield();
    }

private:
    void bangunkan()
    {
        const char c = 0;
        if (::write(bangun_[1], &c, 1) < 0) {
        }
    }
    void tutupSemua()
    {
        for (auto& [a, b] : pasangan_) {
            ::close(a);
            ::close(b);
        }
        pasangan_.clear();
        if (dengar_ >= 0)
            ::close(dengar_);
        dengar_ = -1;
    }
    void layani()
    {
        while (!berhenti_) {
            if (mati_ && !sudahMati_) {
                tutupSemua();
                sudahMati_ = true;
            }
            std::vector<pollfd> p;
            p.push_back({bangun_[0], POLLIN, 0});
            if (dengar_ >= 0)
                p.push_back({dengar_, POLLIN, 0});
            if (!diam_)
                for (auto& [a, b] : pasangan_) {
                    p.push_back({a, POLLIN, 0});
                    p.push_back({b, POLLIN, 0});
                }
            if (::poll(p.data(), p.size(), 200) <= 0)
                continue;
            if (p[0].revents) {
                char buf[64];
                if (::read(bangun_[0], buf, sizeof buf) < 0) {
                }
            }
            size_t i = 1;
            if (dengar_ >= 0) {
                if (p[i].revents & POLLIN) {
                    const int klien = ::accept(dengar_, nullptr, nullptr);
                    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
                    sockaddr_in a{};
                    a.sin_family = AF_INET;
                    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                    a.sin_port = htons(tujuan_);
                    if (klien >= 0 && ::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                        pasangan_.emplace_back(klien, server);
                    } else {
                        ::close(klien);
                        ::close(server);
                    }
                    continue; // the list changed under the poll set
                }
                ++i;
            }
            if (diam_)
                continue;
            for (size_t k = 0; k < pasangan_.size() && i + 1 < p.size(); ++k, i += 2) {
                auto [a, b] = pasangan_[k];
                bool putus = false;
                for (auto [dari, ke, r] : {std::tuple{a, b, p[i].revents}, std::tuple{b, a, p[i + 1].revents}}) {
                    if (!(r & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    char buf[16384];
                    const ssize_t n = ::read(dari, buf, sizeof buf);
                    if (n <= 0 || ::send(ke, buf, size_t(n), MSG_NOSIGNAL) != n)
                        putus = true;
                }
                if (putus) {
                    ::close(a);
                    ::close(b);
                    pasangan_.erase(pasangan_.begin() + long(k));
                    break; // indices moved: the next round polls again
                }
            }
        }
    }

    quint16 tujuan_;
    quint16 port_ = 0;
    int dengar_ = -1;
    int bangun_[2] = {-1, -1};
    std::vector<std::pair<int, int>> pasangan_;
    std::atomic<bool> berhenti_{false}, diam_{false}, mati_{false}, sudahMati_{false};
    std::thread jalan_;
};
