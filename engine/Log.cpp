/*
 * Sends each log line to up to three places: standard error when echo is on, the open log file,
 * and a bounded list in memory. One process-wide state holds all of it, so every static method
 * works on the same file, lines and limit. The file's size is tracked by counting the bytes
 * written, and rotation is decided from that count before a line is written.
 */
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/FileRotation.h"

namespace engine {
namespace {

// firstNew indexes the first line that takeNew() has not handed out yet, so it must shift whenever
// lines are dropped from the front.
struct LogState {
    std::vector<LogLine> lines;
    size_t firstNew = 0;
    FILE* file = nullptr;
    std::string path;
    std::uintmax_t written = 0;  // bytes in the open file
    std::uintmax_t limit = kRotateAtBytes;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

constexpr size_t kMaxLines = 10000;

}  // namespace

void Log::info(const std::string& text) {
    write(LogLevel::Info, text);
}
void Log::error(const std::string& text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, const std::string& text) {
    LogState& s = state();
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    // Checked before the line is written, so a line is never split across two files and a file may
    // pass the limit by its last line.
    if (s.file && s.written >= s.limit) {
        // The file is full: it becomes the older generation and this line starts a new one.
        std::fclose(s.file);
        rotateIfFull(s.path, s.limit);
        s.file = std::fopen(s.path.c_str(), "a");
        s.written = 0;
    }
    if (s.file) {
        const int n = std::fprintf(s.file, "[%s] %s\n", tag, text.c_str());
        // Flushed per line, so a crash of the game does not lose what was just logged.
        std::fflush(s.file);
        if (n > 0) s.written += static_cast<std::uintmax_t>(n);
    }
    s.lines.push_back({level, text});
    if (s.lines.size() > kMaxLines) {
        const size_t drop = s.lines.size() - kMaxLines;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<long>(drop));
        // Keeps the mark on the same line after the drop: with 1 line dropped, 500 becomes 499. A
        // mark inside the dropped part falls back to 0, the oldest line left.
        s.firstNew = s.firstNew > drop ? s.firstNew - drop : 0;
    }
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path = path;
    s.written = 0;
    if (path.empty()) return true;
    std::string rotateError;
    rotateIfFull(path, s.limit, &rotateError);
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) {
        // s.file is null here, so this write reaches standard error and memory without touching a
        // file.
        write(LogLevel::Error, "cannot open the log file " + path + ": " + std::strerror(errno) +
                                   "; the log goes to standard error only");
        return false;
    }
    // The position of a file just opened for appending is not reliably its end, so seek before
    // asking for the size.
    std::fseek(s.file, 0, SEEK_END);
    const long at = std::ftell(s.file);
    s.written = at > 0 ? static_cast<std::uintmax_t>(at) : 0;
    // Reported only now, with the new file open, so that the message lands in the file too.
    if (!rotateError.empty()) write(LogLevel::Error, "log rotation: " + rotateError);
    return true;
}

void Log::setFileLimit(std::uintmax_t bytes) {
    state().limit = bytes;
}

void Log::setEcho(bool echo) {
    state().echo = echo;
}

std::vector<LogLine> Log::takeNew() {
    LogState& s = state();
    std::vector<LogLine> out(s.lines.begin() + static_cast<long>(s.firstNew), s.lines.end());
    s.firstNew = s.lines.size();
    return out;
}

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}

void Log::clear() {
    state().lines.clear();
    state().firstNew = 0;
}

}  // namespace engine
