// Starts programs on the X display in $DISPLAY and measures, for each start, the time from
// exec to the first paint of its window (the first X DAMAGE report on a new top-level window,
// waited for on the X connection, not polled with sleeps) and the peak resident memory.
// Usage: first_paint PAIRS WARMUPS PROGRAM_A PROGRAM_B
// Runs the two alternately, PAIRS times after WARMUPS of each, and prints medians and the
// median of the per-pair ratios A / B.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double firstPaintMs;
    double peakRssMiB;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) Die("cannot open the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const auto* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) Die("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                       nullptr);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Blocks on the X connection until a new top-level window reports its first damage.
    void WaitForFirstPaint() {
        while (true) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_wait_for_event(connection_), &std::free);
            if (!event) Die("lost the X connection");
            const auto type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                xcb_damage_create(connection_, xcb_generate_id(connection_), create->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == damageEvent_) {
                return;
            }
        }
    }

private:
    [[noreturn]] static void Die(const char* why) {
        std::fprintf(stderr, "first_paint: %s\n", why);
        std::exit(2);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

Start Measure(Display& display, const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "first_paint: cannot start %s\n", program);
        std::exit(2);
    }
    display.WaitForFirstPaint();
    const auto painted = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {std::chrono::duration<double, std::milli>(painted - begin).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: first_paint PAIRS WARMUPS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const int warmups = std::atoi(argv[2]);
    const char* a = argv[3];
    const char* b = argv[4];
    Display display;
    for (int i = 0; i < warmups; ++i) {
        Measure(display, a);
        Measure(display, b);
    }
    std::vector<double> paintA, paintB, rssA, rssB, paintRatio, rssRatio;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so neither always starts on a warmer machine.
        const bool aFirst = i % 2 == 0;
        const Start first = Measure(display, aFirst ? a : b);
        const Start second = Measure(display, aFirst ? b : a);
        const Start& sa = aFirst ? first : second;
        const Start& sb = aFirst ? second : first;
        paintA.push_back(sa.firstPaintMs);
        paintB.push_back(sb.firstPaintMs);
        rssA.push_back(sa.peakRssMiB);
        rssB.push_back(sb.peakRssMiB);
        paintRatio.push_back(sa.firstPaintMs / sb.firstPaintMs);
        rssRatio.push_back(sa.peakRssMiB / sb.peakRssMiB);
    }
    std::printf("%d pairs after %d warm-ups each\n", pairs, warmups);
    std::printf("first paint, median: %s %.1f ms, %s %.1f ms; per-pair ratio median %.3f\n", a,
                Median(paintA), b, Median(paintB), Median(paintRatio));
    std::printf("peak memory, median: %s %.1f MiB, %s %.1f MiB; per-pair ratio median %.3f\n", a,
                Median(rssA), b, Median(rssB), Median(rssRatio));
    return 0;
}
