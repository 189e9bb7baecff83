#pragma once
// A message sink that keeps every message of a legacy compile.
#include <string>
#include <vector>

#include "legacy/statement_context.hpp"

namespace testing_support {

class RecordingLegacySink : public legacy::MessageSink {
public:
    void show(const legacy::Message& message) override { messages.push_back(message); }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& message : messages) all.push_back(message.text);
        return all;
    }

    std::vector<legacy::Message> messages;
};

} // namespace testing_support
