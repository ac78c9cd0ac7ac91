#pragma once
// One figure of /proc/self/status (in KiB for the memory fields), -1 when absent.
#include <cstring>
#include <fstream>
#include <string>

inline long processStatusField(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0)
            return std::stol(line.substr(std::strlen(name)));
    return -1;
}
