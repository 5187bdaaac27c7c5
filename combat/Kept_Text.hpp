#pragma once
// A number's text as a label shows it, formatted again only when the number
// or its formatter changed: the save road redraws the same numbers after
// nearly every save, and formatting them is most of what a redraw costs.
// It keeps the text, never the label: the label is still set, so a label
// that someone else wrote is put right by the next redraw.

#include <string>

struct Kept_Text {
    // format() when value or formatter differ from the last call's, else the
    // text kept then.
    template <class Format>
    const std::string& of(double value, const void* formatter, Format format) {
        if (!set_ || value_ != value || formatter_ != formatter) {
            text_ = format();
            value_ = value;
            formatter_ = formatter;
            set_ = true;
        }
        return text_;
    }

private:
    bool set_ = false;
    double value_ = 0.0;
    const void* formatter_ = nullptr;
    std::string text_;
};
