#include "web_messages.h"

#include "core/params/number_form.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace mirelto::web {

namespace {

// One sentence and QString::arg's substitution: the arguments given together replace
// the lowest-numbered markers (%1 to %99) present, every occurrence of each, in one pass,
// so that an argument's own "%2" stays as it is.
class Text {
public:
    explicit Text(const char* text) : text_(text) {}
    operator std::string() const { return text_; }
    template <class... S>
    Text arg(const S&... arguments) const
    {
        return Text(substituted({std::string(arguments)...}));
    }

private:
    explicit Text(std::string text) : text_(std::move(text)) {}
    // The marker's number at i, or 0 (its digits' count in `length`).
    int markerAt(std::size_t i, std::size_t* length) const
    {
        if (text_[i] != '%' || i + 1 >= text_.size() || text_[i + 1] < '0' || text_[i + 1] > '9')
            return 0;
        int n = text_[i + 1] - '0';
        *length = 2;
        if (i + 2 < text_.size() && text_[i + 2] >= '0' && text_[i + 2] <= '9') {
            n = n * 10 + (text_[i + 2] - '0');
            *length = 3;
        }
        return n;
    }
    std::string substituted(const std::vector<std::string>& arguments) const
    {
        std::vector<int> present;
        std::size_t length = 0;
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (const int n = markerAt(i, &length); n > 0)
                present.push_back(n);
        std::sort(present.begin(), present.end());
        present.erase(std::unique(present.begin(), present.end()), present.end());
        std::string out;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const int n = markerAt(i, &length);
            const auto at = std::find(present.begin(), present.end(), n);
            const auto k = static_cast<std::size_t>(at - present.begin());
            if (n > 0 && at != present.end() && k < arguments.size()) {
                out += arguments[k];
                i += length - 1;
            } else {
                out += text_[i];
            }
        }
        return out;
    }
    std::string text_;
};

// The arguments as the sentences write them; a missing or mistyped one reads as empty
// rather than failing, so that no report of a failure can fail itself.
class Arguments {
public:
    explicit Arguments(const ModelError& e) : args_(e.arguments()) {}
    std::string text(std::size_t i) const
    {
        const auto* s = at<std::string>(i);
        return s ? *s : std::string();
    }
    // The core's English source texts are the page's own.
    std::string translated(std::size_t i) const { return text(i); }
    std::string valueName(std::size_t i) const { return text(i); }
    std::string whole(std::size_t i) const
    {
        const auto* v = at<std::int64_t>(i);
        return v ? std::to_string(*v) : std::string();
    }
    // Six significant digits and a full stop, as every range in a message is written.
    std::string real(std::size_t i) const
    {
        const auto* v = at<double>(i);
        return v ? numbers::formatReal(*v, '.', 6) : std::string();
    }
    std::int64_t wholeValue(std::size_t i) const
    {
        const auto* v = at<std::int64_t>(i);
        return v ? *v : 0;
    }

private:
    template <class T> const T* at(std::size_t i) const { return i < args_.size() ? std::get_if<T>(&args_[i]) : nullptr; }
    const std::vector<ErrorArgument>& args_;
};

std::string sweepRange(const Arguments& a, std::size_t from)
{
    return Text("from %1 to %2 %3").arg(a.real(from), a.real(from + 1), a.translated(from + 2));
}

// A parameter's accepted values, written as its editor's message writes them.
std::string parameterRange(const Arguments& a, std::size_t from)
{
    const std::int64_t scale = a.wholeValue(from + 2);
    const auto bound = [&](std::int64_t v) {
        return scale == 1 || scale == 0 ? std::to_string(v) : numbers::formatReal(double(v) / double(scale), '.');
    };
    return Text("%1 to %2").arg(bound(a.wholeValue(from)), bound(a.wholeValue(from + 1)));
}

// The desktop's sentences, each code's, made at build time from io/text/messages.cpp.
#include "web_sentences.inc"

} // namespace

std::string errorMessage(const ModelError& error) { return sentenceOf(error); }

std::string errorText(const std::exception& error)
{
    if (const auto* model = dynamic_cast<const ModelError*>(&error))
        return errorMessage(*model);
    return error.what();
}

} // namespace mirelto::web
