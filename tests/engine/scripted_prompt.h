#pragma once

// A prompt that answers boxes from a script and remembers what it was shown.

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/prompt.h"

class ScriptedPrompt : public IPrompt {
public:
    std::vector<PromptRequest> Shown;
    std::deque<PromptButton> Answers;
    // Runs before each answer, e.g. to repair what the box complains about.
    std::function<void()> BeforeAnswer;

    PromptButton Show(const PromptRequest& request) override {
        Shown.push_back(request);
        if (BeforeAnswer) BeforeAnswer();
        if (Answers.empty()) {
            // A box nobody expected; Cancel ends any Retry loop.
            ADD_FAILURE() << "unexpected box: " << request.Text;
            return PromptButton::Cancel;
        }
        PromptButton answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// A prompt for code that must not show a box: showing one fails the test.
class NoPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override {
        throw std::logic_error("unexpected box: " + request.Text);
    }
};
