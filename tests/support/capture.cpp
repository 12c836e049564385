/*
 * Points descriptors 1 and 2 at temporary files while a callback runs, puts them back, and returns
 * what the files hold. The files are read again by path, because their descriptors are closed by
 * then.
 */
#include "support/capture.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

CapturedOutput captureOutput(const std::function<void()>& body)
{
    char outPath[] = "/tmp/mirevault-out-XXXXXX";
    char errPath[] = "/tmp/mirevault-err-XXXXXX";
    const int outFile = mkstemp(outPath);
    const int errFile = mkstemp(errPath);

    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    dup2(outFile, 1);
    dup2(errFile, 2);

    body();

    // Buffered text has to leave while 1 and 2 still lead to the files; flushed later it would
    // reach the real output.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    close(outFile);
    close(errFile);

    CapturedOutput captured{slurp(outPath), slurp(errPath)};
    unlink(outPath);
    unlink(errPath);
    return captured;
}
