#include "tools/random_operator/Watchdog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace randomop {
namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kHang = std::chrono::seconds(2);
constexpr auto kStuck = std::chrono::seconds(60);
}  // namespace

Watchdog::Watchdog(std::function<std::string()> doing) : doing_(std::move(doing)), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  stop_ = true;
  thread_.join();
}

void Watchdog::Watch() {
  while (!stop_) {
    const long question = ++asked_;
    const auto askedAt = Clock::now();
    QMetaObject::invokeMethod(
        qApp, [this, question] { answered_ = question; }, Qt::QueuedConnection);
    bool counted = false;
    while (!stop_ && answered_ < question) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const auto waited = Clock::now() - askedAt;
      if (waited > kHang && !counted) {
        counted = true;
        ++hangs_;
        std::fprintf(stderr, "HANG: the event loop has not answered for 2 s, during: %s\n", doing_().c_str());
      }
      if (waited > kStuck) {
        std::fprintf(stderr, "STUCK: no answer for 60 s, during: %s\n", doing_().c_str());
        std::fflush(stderr);
        _exit(3);
      }
    }
    const long long took = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - askedAt).count();
    if (!stop_ && took > longestNs_) longestNs_ = took;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace randomop
