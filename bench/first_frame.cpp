// Times a program from its start to its first picture on the X server:
// the program is started with first_swap_probe preloaded, which reports the
// clock when the first swap has returned and ends it. Runs the programs
// named on the command line turn about, --runs times each, and prints each
// one's median, minimum and maximum in msec.
//   mirevault_first_frame --probe LIB [--runs N] -- PROGRAM [ARGS] -- PROGRAM ...
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

// Milliseconds from the fork to the program's first picture, or -1.
double timeOnce(const std::string& probe, const std::vector<std::string>& command)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return -1;
    }
    const double start = monotonicMs();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        // A sanitizer build's runtime then no longer comes first; it works
        // all the same.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        setenv("MIREVAULT_FIRST_SWAP_FD", std::to_string(pipeFds[1]).c_str(), 1);
        std::vector<char*> args;
        for (const std::string& arg : command) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char line[64] = {};
    const ssize_t got = read(pipeFds[0], line, sizeof line - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long seconds = 0, nanoseconds = 0;
    if (got <= 0 || std::sscanf(line, "%ld %ld", &seconds, &nanoseconds) != 2) {
        return -1;
    }
    return seconds * 1e3 + nanoseconds * 1e-6 - start;
}

} // namespace

int main(int argc, char** argv)
{
    std::string probe;
    int runs = 15;
    std::vector<std::vector<std::string>> commands;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--probe") == 0 && i + 1 < argc) {
            probe = argv[++i];
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--") == 0) {
            commands.emplace_back();
        } else if (!commands.empty()) {
            commands.back().push_back(argv[i]);
        }
    }
    commands.erase(std::remove_if(commands.begin(), commands.end(), [](const auto& c) { return c.empty(); }),
                   commands.end());
    if (probe.empty() || commands.empty()) {
        std::fprintf(stderr, "usage: %s --probe LIB [--runs N] -- PROGRAM [ARGS] [-- PROGRAM ...]\n",
                     argv[0]);
        return 2;
    }
    std::vector<std::vector<double>> times(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < commands.size(); ++c) {
            times[c].push_back(timeOnce(probe, commands[c]));
        }
    }
    bool failed = false;
    for (size_t c = 0; c < commands.size(); ++c) {
        std::vector<double>& t = times[c];
        failed = failed || std::any_of(t.begin(), t.end(), [](double ms) { return ms < 0.0; });
        std::sort(t.begin(), t.end());
        std::string name;
        for (const std::string& arg : commands[c]) {
            name += (name.empty() ? "" : " ") + arg;
        }
        std::printf("first picture %-40s median %.1f ms (%.1f - %.1f), %d runs\n", name.c_str(),
                    t[t.size() / 2], t.front(), t.back(), runs);
    }
    return 0;
}
