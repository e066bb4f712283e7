// The monkey: seeded random input over every scene of the game, riding on the
// levels' bots (see Monkey.h and --help). Exits 1 when a rule broke.
#include <cstdio>
#include <string>
#include <vector>

#include "Monkey.h"
#include "apps/common/CommandLine.h"

namespace {

const char* usage() {
    return "usage: monkey [--seed N] [--events N] [--per-visit N] [--only NAME] [--verbose]\n"
           "  Fires N seeded random events over every scene in turn (--per-visit events each; --only\n"
           "  keeps the scenes whose name holds NAME), with the levels' bots playing between bursts.\n"
           "  On a broken rule it prints the seed and the event index and exits 1; the same seed\n"
           "  with --events index+1 replays the run up to it. The game's warnings and errors are\n"
           "  printed; --verbose prints every event and the game's debug log as well.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is skipped, so index 0 is the first real argument.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    monkey::MonkeyOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Arguments are handled left to right, so help is printed only if nothing before it was
        // refused.
        if (name == "--help" || name == "-h") {
            std::fputs(usage(), stdout);
            return 0;
        }
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        double number = 0;
        const bool hasValue = i + 1 < arguments.size();
        // Taking the value moves i past it, so the loop's own ++i lands on the next option. With
        // "--seed 7 --verbose", i goes from 0 to 1 here and then to 2.
        const std::string value = hasValue ? arguments[++i] : "";
        // The range is checked before the casts below, because converting a double that does not
        // fit the integer type is undefined.
        const bool isCount = apps::readNumber(value, number) && number >= 1 && number <= 1e12;
        // Zero is a valid seed but not a valid count, so isCount cannot be used; the upper limit
        // is the largest uint32_t.
        if (name == "--seed" && apps::readNumber(value, number) && number >= 0 && number <= 4294967295.0) {
            options.seed = static_cast<uint32_t>(number);
        } else if (name == "--events" && isCount) {
            // The limit of 1e12 fits easily in 64 bits.
            options.events = static_cast<uint64_t>(number);
        } else if (name == "--per-visit" && isCount && number <= 1e9) {
            // The tighter limit is needed because this field has only 32 bits, and 1e12 would
            // overflow it.
            options.eventsPerVisit = static_cast<uint32_t>(number);
        } else if (name == "--only" && hasValue) {
            options.only = value;
        } else {
            std::fprintf(stderr, "monkey: cannot use %s %s\n%s", name.c_str(), value.c_str(), usage());
            // Status 2 keeps a bad command line apart from a broken rule, which exits with 1.
            return 2;
        }
    }
    monkey::Monkey run(options);
    const monkey::MonkeyReport report = run.run();
    run.print(report);
    return report.broken ? 1 : 0;
}
