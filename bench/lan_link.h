#pragma once
// A department's network between the benchmarks and their PostgreSQL server: a
// proxy on loopback that holds every byte for a fixed delay each way and lets
// through no more than a given rate, so an operation pays for its round trips
// and its bytes as it would on a workstation down the corridor from the server.
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bench {

struct LinkShape {
  double delay_ms = 0.25;           // each way
  double bits_per_second = 100e6;   // each way
};

class LanLink {
 public:
  // Listens on 127.0.0.1 (a free port) and forwards every connection to host:port.
  LanLink(const QString& host, int port, LinkShape shape = {});
  ~LanLink();
  LanLink(const LanLink&) = delete;
  LanLink& operator=(const LanLink&) = delete;

  bool listening() const { return listener_ >= 0; }
  int port() const { return port_; }
  const LinkShape& shape() const { return shape_; }

 private:
  struct Connection;
  void accept_loop();
  void connect_pair(int client);

  LinkShape shape_;
  QString host_;
  int target_port_ = 0;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> connections_;
};

// A connection text with its host and port replaced by the link's.
QString through_link(const QString& connection_text, const LanLink& link);

}  // namespace bench
