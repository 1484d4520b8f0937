// Runs one program and prints how long it took and its peak resident memory:
//
//   measure_child <program> [arguments...]
//
// prints "seconds <wall-clock seconds>", "peak_kib <KiB>" and "exit <code>" on
// lines of their own; the program's own output goes to /dev/null.
//
// The benchmarks run their anchors and the whole-process figures through it.
// The peak the kernel reports for a child includes the memory of the process
// that started it (the child begins as a copy of its parent until it runs the
// new program), so a benchmark that holds its inputs in memory would inflate
// every child's peak; this small program holds nothing. The time is taken
// here too, from just before the start to the end, without the benchmark's own
// cost of starting this program.
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure_child <program> [arguments...]\n");
        return 2;
    }
    const double start = now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            close(quiet);
        }
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR) {
            std::perror("wait4");
            return 2;
        }
    const double seconds = now() - start;
    std::printf("seconds %.6f\npeak_kib %ld\nexit %d\n", seconds, usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
