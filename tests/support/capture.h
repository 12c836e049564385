// Captures what a piece of code writes to standard output and standard error,
// at the file-descriptor level, so that both the stream library and printf are seen.
#pragma once

#include <functional>
#include <string>

struct CapturedOutput {
    std::string out;
    std::string err;
};

CapturedOutput captureOutput(const std::function<void()>& body);
