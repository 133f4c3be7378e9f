// make_database <schema.sql> <out.rsd> [<data.sql> ...]
//
// Makes a new database file from a schema and optional data files, all in one
// transaction. It never touches an existing file, and it leaves nothing behind
// when a statement fails, so a half-made database is never mistaken for a real one.

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int lineOf(const std::string& text, const char* position) {
  return 1 + static_cast<int>(std::count(text.data(), position, '\n'));
}

// The start of the statement text itself, so an error points at the statement's own line.
const char* skipBlanksAndComments(const char* at) {
  for (;;) {
    while (std::isspace(static_cast<unsigned char>(*at))) ++at;
    if (std::strncmp(at, "--", 2) != 0) return at;
    while (*at && *at != '\n') ++at;
  }
}

// Runs every statement of one file; on failure names the file and the line where
// the failing statement starts.
bool runFile(sqlite3* db, const std::string& path, std::string& error) {
  const auto text = readWholeFile(path);
  if (!text) {
    error = path + ": cannot read: " + std::strerror(errno);
    return false;
  }
  const char* next = text->c_str();
  while (*next) {
    const char* start = next;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, start, -1, &statement, &next);
    if (rc == SQLITE_OK && statement) {
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      }
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK)
      error = path + ":" + std::to_string(lineOf(*text, skipBlanksAndComments(start))) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

bool execute(sqlite3* db, const char* sql, std::string& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db);
  return false;
}

// Claims the output name atomically, so an existing file is never opened for writing.
bool claimNewFile(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) {
    error = errno == EEXIST ? path + " already exists; it is left as it is"
                            : path + ": cannot create: " + std::strerror(errno);
    return false;
  }
  std::fclose(file);
  return true;
}

bool build(const std::string& schema, const std::string& out, const std::vector<std::string>& dataFiles,
           std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(out.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = out + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return false;
  }
  bool ok = execute(db, "BEGIN", error) && runFile(db, schema, error);
  for (const auto& data : dataFiles) ok = ok && runFile(db, data, error);
  ok = ok && execute(db, "COMMIT", error);
  sqlite3_close(db);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_database <schema.sql> <out.rsd> [<data.sql> ...]\n";
    return 2;
  }
  const std::string schema = argv[1];
  const std::string out = argv[2];
  const std::vector<std::string> dataFiles(argv + 3, argv + argc);

  std::string error;
  if (!claimNewFile(out, error)) {
    std::cerr << "make_database: " << error << "\n";
    return 1;
  }
  if (!build(schema, out, dataFiles, error)) {
    std::error_code ignored;
    std::filesystem::remove(out, ignored);
    std::filesystem::remove(out + "-journal", ignored);
    std::cerr << "make_database: " << error << "\n"
              << "make_database: " << out << " was not made\n";
    return 1;
  }
  return 0;
}
