// Preloaded into the program by tst_qidong (LD_PRELOAD). When the engine first
// locks the clinic database file, a process forked at that moment keeps the
// program's open files, and so that lock, for CLINIC_TEST_LOCK_HOLD_MS
// milliseconds before it ends: as a process that another thread of the program
// forks while the engine attaches holds them until it has executed or ended,
// only longer.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool isClinicDatabase(int fd)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    const char* name = std::strrchr(target, '/');
    return name && std::strcmp(name, "/ZEL_QOVN_DATA.FDB") == 0;
}

void keepUnderAnotherImage(const char* seconds)
{
    for (int fd = 3; fd < 1024; ++fd) {
        if (isClinicDatabase(fd))
            fcntl(fd, F_SETFD, 0);
    }
    execl("/bin/sleep", "sleep", seconds, static_cast<char*>(nullptr));
}

void forkHolder()
{
    const char* ms = std::getenv("CLINIC_TEST_LOCK_HOLD_MS");
    const long holdMs = ms ? std::atol(ms) : 0;
    if (holdMs <= 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        timespec left{holdMs / 1000, (holdMs % 1000) * 1000000};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
        // CLINIC_TEST_LOCK_KEEP_S: the file still held that long by another
        // image, as an ending process holds its files after its image is gone.
        if (const char* keep = std::getenv("CLINIC_TEST_LOCK_KEEP_S"))
            keepUnderAnotherImage(keep);
        _exit(0);
    }
    if (child > 0) {
        char line[96];
        const int n = std::snprintf(line, sizeof line, "lock holder %d forked\n", int(child));
        if (write(STDERR_FILENO, line, size_t(n)) < 0) {
        }
    }
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    using Flock = int (*)(int, int);
    static const auto next = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    static std::atomic<bool> forked{false};
    const int result = next(fd, operation);
    if (result == 0 && (operation & LOCK_EX) && !forked.load() && isClinicDatabase(fd) && !forked.exchange(true))
        forkHolder();
    return result;
}
