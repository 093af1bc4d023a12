// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Marks a message's English source text for the translation tools (they are
// told to read ZERKEL_MARK as QT_TRANSLATE_NOOP). The code that raises a
// message never translates it; the window that shows it does, in the
// message's context, and fills in its parts after.
#define ZERKEL_MARK(context, source) (::msg::Source{context, source})

namespace msg {

// A message's English text as written in the code, with %1, %2 ... where its
// parts go, and the context the translations file it under.
struct Source {
    const char* context;
    const char* text;
};

// A message with its parts: the English source text and what fills its
// placeholders. English() is the message as the user reads it in English.
class Text {
public:
    Text(Source source, std::initializer_list<std::string> parts = {}) : source_(source), parts_(parts) {}

    const Source& Of() const noexcept { return source_; }
    const std::vector<std::string>& Parts() const noexcept { return parts_; }

    // The source text with each %n replaced by part n, in one pass, so a part
    // that itself holds "%1" stays as it is.
    std::string English() const
    {
        std::string out;
        for (const char* c = source_.text; *c; ++c) {
            const std::size_t index = c[1] >= '1' && c[1] <= '9' ? static_cast<std::size_t>(c[1] - '1') : parts_.size();
            if (*c == '%' && index < parts_.size()) {
                out += parts_[index];
                ++c;
            } else {
                out += *c;
            }
        }
        return out;
    }

private:
    Source source_;
    std::vector<std::string> parts_;
};

} // namespace msg

// Every fault the calculator reports travels as a CalcError carrying the
// message the user is shown. Only the event guard (and the protected "/" and
// "log" branches of the keypad) catch it.
class CalcError : public std::runtime_error {
public:
    // A marked message: shown in the user's language.
    CalcError(msg::Text text) : CalcError(Share(std::move(text))) {}
    CalcError(msg::Source source) : CalcError(msg::Text(source)) {}
    // A text shown exactly as it is given.
    explicit CalcError(const std::string& message)
        : CalcError(std::make_shared<const Shared>(Shared{message, std::nullopt}))
    {
    }

    // The whole message in English. what() is a C string and ends at the
    // first NUL, which a quoted text (a pasted one, say) may hold; show this
    // one instead.
    const std::string& Message() const noexcept { return message_->english; }
    // The marked message, for showing it translated; null for a text given as it is.
    const msg::Text* Marked() const noexcept { return message_->marked ? &*message_->marked : nullptr; }

private:
    struct Shared {
        std::string english;
        std::optional<msg::Text> marked;
    };
    static std::shared_ptr<const Shared> Share(msg::Text text)
    {
        std::string english = text.English();
        return std::make_shared<const Shared>(Shared{std::move(english), std::move(text)});
    }
    explicit CalcError(std::shared_ptr<const Shared> shared)
        : std::runtime_error(shared->english), message_(std::move(shared))
    {
    }

    // Shared, so copying the error never throws.
    std::shared_ptr<const Shared> message_;
};
