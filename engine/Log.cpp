#include "engine/Log.h"

#include <cstdio>
#include <deque>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    size_t firstNew = 0;
    FILE* file = nullptr;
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
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", tag, text.c_str());
        std::fflush(s.file);
    }
    s.lines.push_back({level, text});
    if (s.lines.size() > kMaxLines) {
        const size_t drop = s.lines.size() - kMaxLines;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<long>(drop));
        s.firstNew = s.firstNew > drop ? s.firstNew - drop : 0;
    }
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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
