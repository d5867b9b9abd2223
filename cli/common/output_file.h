#pragma once

#include <cstdint>
#include <span>
#include <string>

// Reporting the files the commands write.

// 0 when problem, what a write of path gave, is empty; else prints it, naming the file once,
// and returns the exit code.
int ReportWrite(const std::string& path, const std::string& problem);

// Writes bytes to path atomically; 0, or the exit code after printing the problem, which
// names the file once.
int WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);
