#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>

namespace bench {

/// The part of a measured program that takes the runner's commands, so that both sides are timed by the same code.
///
/// A command is a line in the pipe that the variable BENCH_COMMANDS names. Its answer is printed as "answer <number>":
///
///     run <script>                 runs the script in the page
///     trips <count>                the median time from sending a script to receiving its event, in seconds
///     frames <seconds> <script>    runs the script; the frames that are drawn in so many seconds from then on
///     rate                         the frames a second that the display's clock offers
///     rounds <count>               maximises the card, sends an event and minimises the card, so many times
///     click                        when the frame that answers the oldest click not yet reported was drawn
class Probe {
public:
    /// `evaluate` sends a script to the page.
    explicit Probe(std::function<void(const std::string& script)> evaluate);
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    /// The certificate of the page's server, in PEM form.
    static std::string certificate();

    /// For the page's first message. It answers the time, and takes commands from then on.
    void pageDidStart();

    /// For the event that the page's `clickOffering()` sends.
    void offeringWasClicked() { ++clicks_; }

    /// For a press on the host's own screen, which the host answers on the display.
    void hostWasClicked();

private:
    double perform(std::istream& command);
    double roundTrip();
    double medianRoundTrip(int count);
    int framesDrawn(double seconds, const std::string& script);
    void playRounds(int count);
    double nextHostClick();

    std::function<void(const std::string&)> evaluate_;
    int clicks_ = 0;
    int unansweredPresses_ = 0;
    /// When the frames that answer the host's clicks were drawn.
    std::deque<double> hostClicks_;
    unsigned long renderHook_ = 0;
};

} // namespace bench
