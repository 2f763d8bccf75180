// Log: the game's diagnostics, at information or error level. Every line goes to standard
// error and, once a save folder is known, to lastline.log in it; the file rotates at a size
// limit (see FileRotation.h). Tests and the script runner read the lines kept in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(const std::string& text);
    static void error(const std::string& text);
    static void write(LogLevel level, const std::string& text);

    // Opens (appending) the log file; an empty path closes it. A file that cannot be opened
    // is reported (on standard error and in memory) and false returned; the game goes on.
    static bool setFile(const std::string& path);
    // The size at which the file moves to "<path>.1" and a new one starts (tests).
    static void setFileLimit(std::uintmax_t bytes);
    // Standard error output can be silenced (tests); the memory copy is always kept.
    static void setEcho(bool echo);
    // Lines written since the last call to takeNew(), in order.
    static std::vector<LogLine> takeNew();
    // Every line kept so far (bounded to the newest 10000).
    static const std::vector<LogLine>& lines();
    static void clear();
};

}  // namespace engine
