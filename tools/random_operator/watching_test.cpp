// The watching process counts how each program ended: its report, its exit status and
// what a sanitizer said on its standard error. The programs here are shell scripts that
// end as a program of the sanitizers' build would.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tools/random_operator/Watching.h"

namespace {

const char kLeak[] =
    "=================================================================\n"
    "==4242==ERROR: LeakSanitizer: detected memory leaks\n\n"
    "Direct leak of 24 byte(s) in 1 object(s) allocated from:\n"
    "    #0 0x7f3a in operator new(unsigned long)\n"
    "    #1 0x55d1 in wdw_Stats_Basketball::btn_Assists_Action()\n\n"
    "SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).\n";
const char kUseAfterFree[] =
    "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n"
    "SUMMARY: AddressSanitizer: heap-use-after-free Console.cpp:88 in Console::Refresh()\n";
// Undefined behaviour that did not end the program (halt_on_error=0), its last line cut off.
const char kOverflow[] =
    "Scores.cpp:12:9: runtime error: signed integer overflow\n"
    "SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior Scores.cpp:12:9 in";

struct Case {
  const char* what;
  const char* report;  // written by the program at the end of its run; null: none
  const char* said;    // on its standard error
  const char* ends;    // how the script ends
  randomop::Totals counted;
  QStringList lines;
};

std::string Counted(const randomop::Totals& t) {
  return QString("%1 actions, %2 failures, %3 crashes, %4 hangs, %5 findings")
      .arg(t.actions)
      .arg(t.failures)
      .arg(t.crashes)
      .arg(t.hangs)
      .arg(t.findings)
      .toStdString();
}

// What is passed on: every line whole, the last one too.
std::string WholeLines(std::string text) {
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  return text;
}

TEST(Watching, CountsHowEachProgramEndedAndWhatItsSanitizerSaid) {
  const QString replay = "; replay: --seed 7 --program Tallovar";
  const Case cases[] = {
      {"a clean run", "120 0 0", "", "exit 0", {.actions = 120}, {}},
      {"failures reported", "120 2 0", "", "exit 1", {.actions = 120, .failures = 2}, {}},
      {"a leak at its exit",
       "120 0 0",
       kLeak,
       "exit 1",
       {.actions = 120, .findings = 1},
       {"Tallovar: 1 sanitizer finding(s)" + replay,
        "  SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s)."}},
      {"a leak at the exit of a run that failed",
       "120 1 0",
       kLeak,
       "exit 1",
       {.actions = 120, .failures = 1, .findings = 1},
       {"Tallovar: 1 sanitizer finding(s)" + replay,
        "  SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s)."}},
      {"undefined behaviour that let the run go on",
       "120 0 0",
       kOverflow,
       "exit 0",
       {.actions = 120, .findings = 1},
       {"Tallovar: 1 sanitizer finding(s)" + replay,
        "  SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior Scores.cpp:12:9 in"}},
      {"a finding that ended the run",
       nullptr,
       kUseAfterFree,
       "exit 1",
       {.crashes = 1},
       {"Tallovar CRASHED (exit 1 before the end of its run)" + replay,
        "  SUMMARY: AddressSanitizer: heap-use-after-free Console.cpp:88 in Console::Refresh()"}},
      {"a signal", nullptr, "", "kill -KILL $$", {.crashes = 1}, {"Tallovar CRASHED (signal 9)" + replay}},
      {"stuck for good", nullptr, "", "exit 3", {.hangs = 1}, {"Tallovar stuck for good"}},
      {"another exit status after its run, nothing said",
       "120 0 0",
       "",
       "exit 23",
       {.actions = 120, .crashes = 1},
       {"Tallovar CRASHED (exit 23 after its run, which gives 0)" + replay}},
      {"a summary of no sanitizer", "120 0 0", "SUMMARY: 3 players stored\n", "exit 0", {.actions = 120}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString reportFile = folder.filePath("report");
    std::string script = "printf '%s' \"$2\" >&2; ";
    if (c.report) script += std::string("printf '") + c.report + "' > \"$1\"; ";
    script += c.ends;
    testing::internal::CaptureStderr();
    randomop::WatchedProcess program("/bin/sh", {"sh", "-c", script, "sh", reportFile.toStdString(), c.said});
    const randomop::ProgramEnd end = program.Wait(reportFile);
    const std::string passedOn = testing::internal::GetCapturedStderr();
    EXPECT_EQ(passedOn, WholeLines(c.said));

    randomop::Totals totals;
    EXPECT_EQ(randomop::Count("Tallovar", end, 7, totals).join('\n').toStdString(), c.lines.join('\n').toStdString());
    EXPECT_EQ(Counted(totals), Counted(c.counted));
    EXPECT_EQ(totals.clean(), c.lines.isEmpty() && c.counted.failures == 0);  // what the run ends with
  }
}

}  // namespace
