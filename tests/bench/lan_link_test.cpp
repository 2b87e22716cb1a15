#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/lan_link.h"
#include "tests/support/loopback_port.h"

namespace {

using Clock = std::chrono::steady_clock;

// A server on loopback that sends back whatever it is sent, for one connection.
class Echo {
 public:
  Echo() {
    thread_ = std::thread([this] {
      const int c = ::accept(listener_.fd(), nullptr, nullptr);
      if (c < 0) return;
      char buf[65536];
      ssize_t n;
      while ((n = ::recv(c, buf, sizeof buf, 0)) > 0)
        if (::send(c, buf, size_t(n), MSG_NOSIGNAL) != n) break;
      ::close(c);
    });
  }
  ~Echo() {
    ::shutdown(listener_.fd(), SHUT_RDWR);
    thread_.join();
  }
  int port() const { return listener_.port(); }

 private:
  testing_support::LoopbackPort listener_;
  std::thread thread_;
};

int connect_to(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

// Sends `out` and reads as many bytes back; what came back.
std::string round_trip(int fd, const std::string& out) {
  std::thread sender([&] { ::send(fd, out.data(), out.size(), MSG_NOSIGNAL); });
  std::string in;
  char buf[65536];
  while (in.size() < out.size()) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, size_t(n));
  }
  sender.join();
  return in;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(LanLink, DelaysEachWayAndCarriesNoMoreThanItsRate) {
  Echo echo;
  bench::LanLink link(QStringLiteral("127.0.0.1"), echo.port());
  ASSERT_TRUE(link.listening());
  const int fd = connect_to(link.port());
  ASSERT_GE(fd, 0);

  // A short message crosses twice: at least the two delays.
  double fastest = 1e9;
  for (int i = 0; i < 10; ++i) {
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(round_trip(fd, "SELECT 1"), "SELECT 1");
    fastest = std::min(fastest, ms_since(start));
  }
  EXPECT_GE(fastest, 2 * link.shape().delay_ms);

  // 2.5 MB each way takes 0.2 s at 100 Mbit/s, whatever loopback could do; every byte
  // comes back in its order.
  std::string big(2'500'000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + (i * 7919) % 26);
  const Clock::time_point start = Clock::now();
  const std::string back = round_trip(fd, big);
  const double ms = ms_since(start);
  EXPECT_TRUE(back == big) << "bytes changed or lost on the way";
  EXPECT_GE(ms, 1000.0 * double(big.size()) * 8 / link.shape().bits_per_second);
  ::close(fd);
}

TEST(LanLink, TheConnectionTextNamesTheLinkInsteadOfTheServer) {
  Echo echo;
  bench::LanLink link(QStringLiteral("127.0.0.1"), echo.port());
  const QString p = QString::number(link.port());
  struct Case {
    const char* given;
    QString through;
  } cases[] = {
      {"postgresql://personel@127.0.0.1:5433/personel_bench", "postgresql://personel@127.0.0.1:" + p + "/personel_bench"},
      {"postgresql://u:secret@db.example:6000/x?connect_timeout=3", "postgresql://u:secret@127.0.0.1:" + p + "/x?connect_timeout=3"},
      {"postgresql://db.example/x", "postgresql://127.0.0.1:" + p + "/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(bench::through_link(QString::fromLatin1(c.given), link), c.through) << c.given;
}

}  // namespace
