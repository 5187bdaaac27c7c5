/*
 * Turns the argument list into run settings in one left-to-right pass, stopping at the first bad
 * argument with a message. Options that need a value consume the next argument, and anything made
 * only of digits is a seed. Defaults are filled in after the loop, so they never mix with named
 * seeds or strategies.
 */
#include "tools/player/first_hour_args.hpp"

#include <iterator>
#include <system_error>

#include "engine/log.hpp"
#include "engine/number_text.hpp"

namespace player {
bool parse_first_hour_args(const std::vector<std::string>& args, First_Hour_Args& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        auto value = [&] {
            if (i + 1 >= args.size()) {
                error = "option " + eng::outside_text(a) + " needs a value";
                return false;
            }
            // Moves the loop's own index on, so the value is not read again as an argument.
            v = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--minutes") {
            if (!value()) return false;
            double m = 0;
            if (!eng::parse_number(v, m) || m <= 0 || m > kMaxMinutes) {
                error =
                    "--minutes needs a number of minutes above 0 and at most 1440, not '" + eng::outside_text(v) + "'";
                return false;
            }
            out.minutes = m;
        } else if (a == "--content") {
            if (!value()) return false;
            std::error_code ec;
            // The error_code overload makes a failed lookup count as no folder instead of
            // throwing. An empty value is refused because an empty path already means the default
            // content.
            if (v.empty() || !std::filesystem::is_directory(v, ec)) {
                error = "no content folder at '" + eng::outside_text(v) + "'";
                return false;
            }
            out.content = v;
        } else if (a == "--strategy") {
            if (!value()) return false;
            Strategy s{};
            if (v == "all") {
                // Replaces the list where a single name appends, so "cheap" followed by "all"
                // plays cheap once.
                out.strategies.assign(std::begin(kStrategies), std::end(kStrategies));
            } else if (strategy_from_name(v, s)) {
                out.strategies.push_back(s);
            } else {
                error = "no strategy \"" + eng::outside_text(v) + "\"";
                return false;
            }
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
            std::uint64_t seed = 0;
            // Digits alone can still be too large for 64 bits, which is refused here.
            if (!eng::parse_number(a, seed)) {
                error = "a seed is a whole number from 0 to 18446744073709551615, not '" + eng::outside_text(a) + "'";
                return false;
            }
            out.seeds.push_back(seed);
        } else {
            error = "unknown argument '" + eng::outside_text(a) + "'";
            return false;
        }
    }
    if (out.seeds.empty()) out.seeds = {1, 2, 3};
    if (out.strategies.empty()) out.strategies = {Strategy::attentive};
    return true;
}

}  // namespace player
