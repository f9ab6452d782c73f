// File opening (openf), sequential and fixed-length-record files, positioning, line ends,
// orderly and fatal stops.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

namespace fs = std::filesystem;

constexpr int msgunit = 7;
constexpr int fileunit = 40;
constexpr int recunit = 42;
const std::string openmsg = "\n nonexistant file or invalid specifications ... try again\n\n";

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void spit(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// Each test runs inside a fresh temporary directory, since file names are short and relative.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/textio-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    old = fs::current_path();
    fs::current_path(dir);
    usestringout(msgunit, false);
  }
  void TearDown() override {
    closeu(fileunit);
    closeu(recunit);
    fs::current_path(old);
    fs::remove_all(dir);
  }
  bool open(const char* name, int status, int access = 1, int form = 1, int reclen = 0, int unit = fileunit) {
    return openf(msgunit, unit, Text<20>(name), status, access, form, reclen);
  }
  fs::path dir, old;
};

TEST_F(Files, OpenExistingAndNew) {
  EXPECT_FALSE(open("missing.dat", 1));
  EXPECT_EQ(takestring(msgunit), openmsg);
  EXPECT_TRUE(open("new.dat", 2));
  EXPECT_EQ(takestring(msgunit), "");
  EXPECT_TRUE(connected(fileunit));
  fmtwrt(fileunit, "(a3,i3)", {"abc", 12});
  freewrt(fileunit, {7});
  closeu(fileunit);
  EXPECT_FALSE(connected(fileunit));
  EXPECT_EQ(slurp("new.dat"), "abc 12\r\n           7\r\n");  // CR LF on every file line
  EXPECT_FALSE(open("new.dat", 2));  // an output file must be new; the old one is kept
  EXPECT_EQ(takestring(msgunit), "\n file exists: new.dat ... try again\n\n");
  EXPECT_EQ(slurp("new.dat"), "abc 12\r\n           7\r\n");
  EXPECT_TRUE(open("new.dat", 1));
  Text<3> t;
  std::int32_t i;
  fmtrd(fileunit, "(a3,i3)", {t, i});
  EXPECT_EQ(t, "abc");
  EXPECT_EQ(i, 12);
}

TEST_F(Files, InvalidCodesAndNamesTouchNothing) {
  struct Case {
    const char* name;
    int status, access, form, reclen;
  };
  const Case cases[] = {
      {"made.dat", 3, 1, 1, 0}, {"made.dat", 2, 3, 1, 0}, {"made.dat", 2, 1, 3, 0},
      {"made.dat", 0, 1, 1, 0}, {"made.dat", 2, 2, 1, 0},  // fixed-length records of no length
      {"                    ", 2, 1, 1, 0}, {"", 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(open(c.name, c.status, c.access, c.form, c.reclen)) << c.name << c.status << c.access << c.form;
    EXPECT_EQ(takestring(msgunit), openmsg);
  }
  // A NUL inside the name would make the system open the file named by its first part.
  EXPECT_FALSE(openf(msgunit, fileunit, Text<20>(std::string_view("made\0x.dat", 10)), 2, 1, 1, 0));
  EXPECT_EQ(takestring(msgunit), openmsg);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::create_directory("sub");
  EXPECT_FALSE(open("sub", 1));  // a directory is not a file
}

TEST_F(Files, ReopeningAConnectedUnitClosesIt) {
  ASSERT_TRUE(open("a.txt", 2));
  fmtwrt(fileunit, "('first')");
  ASSERT_TRUE(open("b.txt", 2));
  fmtwrt(fileunit, "('second')");
  closeu(fileunit);
  EXPECT_EQ(slurp("a.txt"), "first\r\n");
  EXPECT_EQ(slurp("b.txt"), "second\r\n");
  closeu(fileunit);  // closing an unconnected unit does nothing
  ASSERT_TRUE(open("a.txt", 1));
  EXPECT_FALSE(open("missing.txt", 1));  // the old connection is closed first
  EXPECT_FALSE(connected(fileunit));
}

TEST_F(Files, InputLineEnds) {
  spit("in.txt", "one\r\ntwo\rthree\nfour");
  ASSERT_TRUE(open("in.txt", 1));
  for (const char* want : {"one", "two", "three", "four"}) {
    Text<6> t;
    fmtrd(fileunit, "(a6)", {t});
    EXPECT_EQ(t, want);
  }
}

TEST_F(Files, RewindAndBackspace) {
  spit("in.txt", "1\n2\n3\n");
  ASSERT_TRUE(open("in.txt", 1));
  auto next = [] {
    std::int32_t v = -1;
    int eof = 0;
    fmtrd(fileunit, "(i1)", {v}, eof);
    return eof ? 0 : v;
  };
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 2);
  backspu(fileunit);
  EXPECT_EQ(next(), 2);
  EXPECT_EQ(next(), 3);
  EXPECT_EQ(next(), 0);  // end of file
  backspu(fileunit);     // only clears the end-of-file state
  EXPECT_EQ(next(), 0);
  backspu(fileunit);
  backspu(fileunit);  // now one line back
  EXPECT_EQ(next(), 3);
  rewindu(fileunit);
  EXPECT_EQ(next(), 1);
  backspu(fileunit);
  backspu(fileunit);  // at the first line: stays there
  EXPECT_EQ(next(), 1);
}

TEST_F(Files, FixedLengthRecords) {
  ASSERT_TRUE(open("db.dat", 2, 2, 1, 12, recunit));
  fmtwrt(recunit, 2, "(a3,i4)", {"xyz", 7});
  fmtwrt(recunit, 1, "(i12)", {5});
  fmtwrt(recunit, 3, "()", {});
  closeu(recunit);
  EXPECT_EQ(slurp("db.dat"), "           5xyz   7     " + std::string(12, ' '));
  ASSERT_TRUE(open("db.dat", 1, 2, 1, 12, recunit));
  Text<3> t;
  std::int32_t i = 0, j = 0;
  fmtrd(recunit, 2, "(a3,i4)", {t, i});
  fmtrd(recunit, 1, "(i12)", {j});
  EXPECT_EQ(t, "xyz");
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, 5);
  EXPECT_EXIT(fmtrd(recunit, 4, "(i12)", {j}), testing::ExitedWithCode(2),
              "unit 42 \\(file db.dat\\): End of file: record 4 beyond end of file");
  EXPECT_EXIT(fmtwrt(recunit, 1, "(i12)", {j}), testing::ExitedWithCode(2), "opened for reading");
}

TEST_F(Files, RecordOverflowAndWrongUseAreFatal) {
  ASSERT_TRUE(open("db.dat", 2, 2, 1, 4, recunit));
  EXPECT_EXIT(fmtwrt(recunit, 1, "(i5)", {1}), testing::ExitedWithCode(2), "record 1: 5 characters written to records of 4");
  EXPECT_EXIT(fmtwrt(recunit, "(i4)", {1}), testing::ExitedWithCode(2), "not connected for sequential output");
  EXPECT_EXIT(fmtwrt(recunit, 0, "(i4)", {1}), testing::ExitedWithCode(2), "invalid record number 0");
}

TEST_F(Files, StopsFlushEveryUnitAndNameTheFile) {
  ASSERT_TRUE(open("out.txt", 2));
  fmtwrt(fileunit, "('pending line')");
  EXPECT_EXIT(stoprun(3), testing::ExitedWithCode(3), "");
  EXPECT_EQ(slurp("out.txt"), "pending line\r\n");  // written by the stopped child
  spit("bad.txt", "x\n");
  ASSERT_TRUE(open("bad.txt", 1, 1, 1, 0, 41));
  auto bad = [] {
    setprogname("kelvaconv");
    std::int32_t i;
    freerd(41, {i});
  };
  EXPECT_EXIT(bad(), testing::ExitedWithCode(2),
              "^kelvaconv: unit 41 \\(file bad.txt\\): Bad integer for item 1 in list input");
  // The fatal stop removed the output it had created and not completed.
  EXPECT_FALSE(std::filesystem::exists("out.txt"));
  closeu(41);
}

TEST(Stops, HookSeesTheStatus) {
  auto hooked = [](int code) {
    setstophook([](int status) { _exit(40 + status); });
    if (code == 2)
      fatal(6, "something");
    else
      stoprun(code);
  };
  EXPECT_EXIT(hooked(0), testing::ExitedWithCode(40), "");
  EXPECT_EXIT(hooked(2), testing::ExitedWithCode(42), "unit 6: something");
}

// An output marked to go when the run fails is removed by every stop with a status other
// than 0 (an orderly stop on a limit, a refusal, a fatal diagnostic) and kept by a completed
// run; an unmarked new output still open is removed by a fatal diagnostic alone, and a closed
// one is kept by every stop.  The stop happens in a child process.
TEST(Stops, MarkedOutputIsRemovedWhenTheRunFails) {
  struct Case {
    const char* name;
    int how;  // 0 stoprun(0), 1 stoprun(1), 2 refuse, 3 fatal
    bool marked;
    int status;
    bool kept;
    bool closed = false;  // closed before the stop
  };
  const std::vector<Case> cases = {
      {"completed", 0, true, 0, true},    {"stopped on a limit", 1, true, 1, false},
      {"refused", 2, true, 1, false},     {"fatal", 3, true, 2, false},
      {"fatal, unmarked", 3, false, 2, false}, {"stopped on a limit, unmarked", 1, false, 1, true},
      {"refused, unmarked", 2, false, 1, true}, {"fatal, unmarked, closed", 3, false, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("drop.dat");
    auto run = [&c] {
      if (!openf(6, 44, Text<20>("drop.dat"), 2, 2, 1, 10)) std::exit(9);
      fmtwrt(44, 1, "(a)", {"record"});
      if (c.marked) dropiffail(44);
      if (c.closed) closeu(44);
      if (c.how == 2) refuse(44, "cannot use this");
      if (c.how == 3) fatal(44, "cannot read this");
      stoprun(c.how);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(c.status),
                c.how < 2 ? "" : c.closed ? "unit 44" : "unit 44 \\(file drop.dat\\)");
    EXPECT_EQ(std::filesystem::exists("drop.dat"), c.kept);
  }
  std::remove("drop.dat");
}

TEST(Stops, ConsoleDiagnosticHasNoFilePart) {
  auto run = [] {
    setprogname("veltraq");
    fatal(5, "End of file");
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(2), "^veltraq: unit 5: End of file\n$");
}

// Read from fd until want.size() bytes or a timeout; what was read.
std::string readsome(int fd, std::size_t n) {
  std::string s;
  char buf[256];
  while (s.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) break;
    ssize_t k = read(fd, buf, sizeof buf);
    if (k <= 0) break;
    s.append(buf, static_cast<std::size_t>(k));
  }
  return s;
}

// The console in a child process: the prompt reaches standard output (plain LF) before the
// answer is awaited, a CR LF answer is read, output is flushed when the program returns.
TEST(Console, PromptFlushedBeforeReadAndLineEnds) {
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    useconsole();
    fmtwrt(6, "(/,' specify:',/)");
    double x = 0;
    freerd(5, {x});
    Text<3> t;
    fmtrd(5, "(a3)", {t});
    fmtwrt(6, "(f5.1,1x,a3)", {x, t});
    std::exit(0);  // normal end: the console output is flushed on the way out
  }
  close(in[0]);
  close(out[1]);
  const std::string prompt = "\n specify:\n\n";
  EXPECT_EQ(readsome(out[0], prompt.size()), prompt);
  const std::string answer = "2.5\r\nab\r";
  ASSERT_EQ(write(in[1], answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
  close(in[1]);
  EXPECT_EQ(readsome(out[0], 100), "  2.5 ab \n");
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
