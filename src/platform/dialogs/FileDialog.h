#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform {

/// Asks the user for one existing file, and waits for the answer.
class FileDialog {
public:
    struct Request {
        std::string title;
        /// Where the search starts.
        std::filesystem::path folder;
        std::string filterName;
        /// Without the dot.
        std::string extension;
    };

    virtual ~FileDialog() = default;

    /// Nothing when the user cancels. Throws when the dialog cannot be shown.
    virtual std::optional<std::filesystem::path> ChooseFile(const Request& request) = 0;
};

/// Shows the dialog of the program zenity.
class DesktopFileDialog final : public FileDialog {
public:
    std::optional<std::filesystem::path> ChooseFile(const Request& request) override;
};

/// For runs that must open no outside program: gives an answer that was set beforehand, once, and otherwise cancels.
class ScriptedFileDialog final : public FileDialog {
public:
    void SetAnswer(std::filesystem::path file) { m_answer = std::move(file); }
    std::optional<std::filesystem::path> ChooseFile(const Request&) override { return std::exchange(m_answer, {}); }

private:
    std::optional<std::filesystem::path> m_answer;
};

} // namespace platform
