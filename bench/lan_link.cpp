#include "bench/lan_link.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QUrl>
#include <chrono>
#include <deque>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// What one segment of a stream carries at most: a chunk read at once leaves the
// link as the segments a network would carry, each after the one before it.
constexpr size_t segment = 1448;

void no_delay(int fd) {
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// A fraction of a millisecond is the whole point: the kernel's default slack of
// 50 microseconds on each wake-up would be a fifth of it.
void precise_wakeups() { prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); }

bool send_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
    if (w <= 0) return false;
    p += w;
    n -= size_t(w);
  }
  return true;
}

}  // namespace

// One direction of a connection, on a thread of its own: what is read from `from` is
// written to `to` when it is due. One thread both reads and writes, so a segment waits
// for one wake-up at its due time and never for a hand-over between threads.
struct Direction {
  int from = -1, to = -1;
  std::thread thread;

  void run(const LinkShape& shape) {
    precise_wakeups();
    struct Piece {
      Clock::time_point due;
      std::string bytes;
    };
    std::deque<Piece> queue;
    std::string buf(64 * 1024, '\0'), out;
    const auto per_byte = std::chrono::duration<double>(8.0 / shape.bits_per_second);
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(shape.delay_ms));
    // Under this the wait is spent awake: a wake-up from sleep can come later than that.
    constexpr auto spin = std::chrono::microseconds(60);
    Clock::time_point link_free{};
    bool sender_closed = false;
    for (;;) {
      Clock::time_point now = Clock::now();
      out.clear();
      while (!queue.empty() && queue.front().due <= now) {
        out += queue.front().bytes;
        queue.pop_front();
      }
      if (!out.empty() && !send_all(to, out.data(), out.size())) break;
      if (sender_closed && queue.empty()) break;
      if (!queue.empty() && queue.front().due - now <= spin) continue;
      timespec wait{};
      if (!queue.empty()) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(queue.front().due - now - spin).count();
        wait.tv_sec = time_t(ns / 1'000'000'000);
        wait.tv_nsec = long(ns % 1'000'000'000);
      }
      pollfd p{from, short(POLLIN), 0};
      const int ready = ::ppoll(&p, sender_closed ? 0 : 1, queue.empty() ? nullptr : &wait, nullptr);
      if (ready <= 0 || sender_closed) continue;
      const ssize_t n = ::recv(from, buf.data(), buf.size(), MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      now = Clock::now();
      if (n <= 0) {
        sender_closed = true;
        continue;
      }
      // Each segment leaves when the link has carried the ones before it and itself.
      for (size_t at = 0; at < size_t(n); at += segment) {
        const size_t len = std::min(segment, size_t(n) - at);
        link_free = std::max(now, link_free) + std::chrono::duration_cast<Clock::duration>(per_byte * double(len));
        queue.push_back({link_free + delay, buf.substr(at, len)});
      }
    }
    ::shutdown(to, SHUT_WR);
    ::shutdown(from, SHUT_RD);
  }
};

struct LanLink::Connection {
  int client = -1, server = -1;
  Direction up, down;  // client to server, server to client
  ~Connection() {
    ::shutdown(client, SHUT_RDWR);
    ::shutdown(server, SHUT_RDWR);
    for (std::thread* t : {&up.thread, &down.thread})
      if (t->joinable()) t->join();
    ::close(client);
    ::close(server);
  }
};

LanLink::LanLink(const QString& host, int port, LinkShape shape) : shape_(shape), host_(host), target_port_(port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return;
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 64) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
  port_ = ntohs(a.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

LanLink::~LanLink() {
  stopping_ = true;
  if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  if (listener_ >= 0) ::close(listener_);
  std::lock_guard<std::mutex> lock(mutex_);
  connections_.clear();
}

void LanLink::accept_loop() {
  while (!stopping_) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) {
      if (stopping_ || errno == EINVAL || errno == EBADF) return;
      continue;
    }
    connect_pair(client);
  }
}

void LanLink::connect_pair(int client) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const QByteArray host = host_.toUtf8();
  const QByteArray port = QByteArray::number(target_port_);
  int server = -1;
  if (getaddrinfo(host.constData(), port.constData(), &hints, &found) == 0) {
    for (addrinfo* ai = found; ai && server < 0; ai = ai->ai_next) {
      server = ::socket(ai->ai_family, ai->ai_socktype, ai->ai_protocol);
      if (server >= 0 && ::connect(server, ai->ai_addr, ai->ai_addrlen) != 0) {
        ::close(server);
        server = -1;
      }
    }
    freeaddrinfo(found);
  }
  if (server < 0) {
    ::close(client);
    return;
  }
  no_delay(client);
  no_delay(server);
  auto c = std::make_unique<Connection>();
  c->client = client;
  c->server = server;
  c->up.from = client;
  c->up.to = server;
  c->down.from = server;
  c->down.to = client;
  for (Direction* d : {&c->up, &c->down}) d->thread = std::thread([d, this] { d->run(shape_); });
  std::lock_guard<std::mutex> lock(mutex_);
  connections_.push_back(std::move(c));
}

QString through_link(const QString& connection_text, const LanLink& link) {
  QString out = connection_text;
  // postgresql://user[:password]@host[:port]/database: the host and port are the link's.
  static const QRegularExpression authority(QStringLiteral("^(postgresql://(?:[^@/]*@)?)([^/:?]*)(?::\\d+)?"));
  out.replace(authority, QStringLiteral("\\1127.0.0.1:%1").arg(link.port()));
  return out;
}

}  // namespace bench
