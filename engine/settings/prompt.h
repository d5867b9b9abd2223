#pragma once

#include <string>

// The engine and the windows show every message box through this interface: the app
// answers with a real box, tests with scripted answers.
enum class PromptKind { Error, Warning, Information, Confirmation };

enum class PromptButton { None, Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Button sets a box can offer, as in the classic message-box families.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

struct PromptRequest {
    PromptKind Kind = PromptKind::Error;
    std::string Title;
    std::string Text; // "\r\n" separates lines, as in the program's texts
    PromptButtons Buttons = PromptButtons::Ok;
    PromptButton Default = PromptButton::Ok;
    std::string Details =
        {}; // the reason behind the text (file, line, system's reason); may be empty
    // Words for the Yes and No buttons that say what they do ("Reload table"); empty keeps
    // "Yes" and "No". The answers are still Yes and No.
    std::string YesText = {};
    std::string NoText = {};
};

class IPrompt {
public:
    virtual ~IPrompt() = default;
    virtual PromptButton Show(const PromptRequest& request) = 0;
};
