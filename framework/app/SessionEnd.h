#pragma once
// The end of the operator's session: logging out, shutting down, `systemctl stop` and
// `kill` send SIGTERM, closing the terminal that started the program SIGHUP, Ctrl+C
// there SIGINT. Each ends the program as its Quit does, its work finished, and with
// nobody left to answer a box: from then on every message is written to standard
// error, and every question takes the answer a closed box gives; a box up as the
// session ends (the one after Quit that tells what was not stored, say) goes, and
// what it says goes there too.
//
// The signal handler only writes a byte into a socket; the event loop reads it and
// quits, so no Qt call and no lock is ever made inside the handler.
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace fw {

class SessionEnd {
 public:
  // While it lives, each of the three signals runs `quit` on the event loop once.
  explicit SessionEnd(std::function<void()> quit);
  // The signals' own actions again.
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // A signal has ended the session: nobody is there to read a box.
  static bool Ended();

 private:
  void Received();

  std::function<void()> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// One message on standard error, after the program's name ("Tallovar: ..."), whole.
void WriteToStandardError(const QString& text);

namespace testing {
// The session goes on again, the real dialogs' place given back to the responder
// the session's end replaced.
void ResumeSession();
}  // namespace testing

}  // namespace fw
