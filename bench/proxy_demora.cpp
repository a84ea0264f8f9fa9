// A relay on 127.0.0.1 that adds a delay to every round trip to a PostgreSQL server (or any TCP
// server) and counts them, for measuring a station on a LAN by hand:
//
//   zafiro_proxy_demora SERVER_PORT LISTEN_PORT DELAY_MS
//
// then point the station at 127.0.0.1:LISTEN_PORT. The round trips carried so far are printed
// every second while they change; Ctrl-C ends it.
#include "ProxyDemora.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SERVER_PORT LISTEN_PORT DELAY_MS\n", argv[0]);
        return 2;
    }
    ProxyDemora proxy(std::atoi(argv[1]), std::atoi(argv[2]));
    if (proxy.puerto() == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n", argv[2]);
        return 1;
    }
    proxy.setDemora(int(std::atof(argv[3]) * 1000));
    std::printf("127.0.0.1:%d -> 127.0.0.1:%s, %s ms a round trip\n", proxy.puerto(), argv[1],
                argv[3]);
    std::fflush(stdout);
    std::uint64_t antes = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (proxy.idas() != antes) {
            antes = proxy.idas();
            std::printf("round trips: %llu\n", static_cast<unsigned long long>(antes));
            std::fflush(stdout);
        }
    }
}
