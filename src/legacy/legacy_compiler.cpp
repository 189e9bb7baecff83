#include "legacy/legacy_compiler.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "legacy/statement_table.hpp"

namespace legacy {
namespace {

constexpr int kEndValue = 250;
constexpr const char* kWarningTitle = "Atenção!";
constexpr const char* kAuthorship = "TRX 7702 - Compilador VKO, versão 1.0";

// The operand of "ASM" + one ignored character + two digits.
bool isAsmOperand(int value) {
    return (value >= 1 && value <= 8) || (value >= 11 && value <= 18) || (value >= 21 && value <= 28) ||
           (value >= 30 && value <= 38);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers without a point, fractions with one; no leading blank.
std::string valueText(double value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    return conv::trim(conv::str(value));
}

// Two names of one file: the same path once links and dots are resolved, or
// one file reached by two links.
bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error)) return true;
    const auto a = std::filesystem::weakly_canonical(first, error);
    if (error) return false;
    const auto b = std::filesystem::weakly_canonical(second, error);
    return !error && a == b;
}

bool fitsByte(double value) { return std::isfinite(value) && value >= 0 && value <= 255; }

// A label address as two values: low, then high, with address = low + 255 * high.
std::pair<int, int> splitAddress(int address) {
    int high = 0;
    while (address > 255) {
        address -= 255;
        ++high;
    }
    return {address, high};
}

struct NamedLabel {
    std::string name;
    std::optional<int> address;
};

// A jump whose label point has not been met yet: its two address lines wait
// at `lowLine` until the point is reached.
struct PendingJump {
    std::size_t lowLine;
    int lineNumber;
};

class Translator {
public:
    explicit Translator(MessageSink& sink) : sink_(sink) {}

    Translation run(std::string_view source) {
        std::string raw;
        for (std::size_t i = 0; i < source.size() && !stopped_; ++i) {
            char c = source[i];
            if (c == ';') {
                // A comment runs to the line end, whose LF then ends the statement.
                const std::size_t lineEnd = source.find('\n', i + 1);
                if (lineEnd == std::string_view::npos) break;
                i = lineEnd;
                c = '\n';
            }
            if (c == '\n' || c == ':') {
                compileStatement(raw);
                raw.clear();
            } else {
                raw.push_back(c);
            }
        }
        if (!stopped_ && !pending_.empty()) stopAtLine(firstUnresolvedLine());
        if (!stopped_) {
            emit(kEndValue);
            out_.complete = true;
        }
        return std::move(out_);
    }

private:
    void compileStatement(std::string_view raw) {
        std::string cleaned;
        cleaned.reserve(raw.size());
        for (char c : raw)
            if (static_cast<unsigned char>(c) >= 32 && c != '"') cleaned.push_back(c);

        if (cleaned.size() == 6 && cp1252::toUpper(cleaned.substr(0, 3)) == "ASM") {
            assembly(cleaned[4], cleaned[5]);
            return;
        }
        if (cleaned.empty() || cleaned[0] == '\'') return;
        ++out_.lineNumber;

        StatementContext context{sink_, out_.lineNumber, {}, StatementEnd::Continue};
        if (textStatement(cleaned, context)) return commit(context);

        const std::string statement = conv::trim(cp1252::toUpper(cleaned));
        // A line of blanks only: nothing to compile.
        if (statement.empty()) return;
        if (conditionList(statement, context) || loopOrPhoneStatement(statement, context)) return commit(context);
        if (namedLabel(statement)) return;
        if (loadStatement(statement, context)) return commit(context);
        if (const Keyword* keyword = findKeyword(statement)) return wholeLineKeyword(*keyword);
        stopAtLine(out_.lineNumber);
    }

    void assembly(char tens, char units) {
        const int value = isDigit(tens) && isDigit(units) ? (tens - '0') * 10 + (units - '0') : -1;
        if (isAsmOperand(value))
            emit(value);
        else
            sink_.show({"Erro de Compilação. Não foi possível compilar o arquivo presente. ", kWarningTitle,
                        MessageIcon::Exclamation});
    }

    // Writes the statement's values, or stops when one does not fit a byte.
    void commit(const StatementContext& context) {
        if (context.end == StatementEnd::StopShown) {
            stopped_ = true;
            return;
        }
        if (context.end == StatementEnd::StopLineError) return stopAtLine(context.lineNumber);
        for (double value : context.values)
            if (!fitsByte(value)) return stopAtLine(context.lineNumber);
        for (double value : context.values) emit(value);
    }

    void wholeLineKeyword(const Keyword& keyword) {
        switch (keyword.action) {
        case KeywordAction::Write:
            for (int value : keyword.values) emit(value);
            break;
        case KeywordAction::RecordNumberedLabel:
            numberedLabels_[static_cast<std::size_t>(keyword.labelNumber - 1)] = out_.byteCount;
            break;
        case KeywordAction::ShowAuthorship:
            sink_.show({kAuthorship, "", MessageIcon::None});
            break;
        }
    }

    // LABEL1 FOR / LABEL2 FOR name, a label's point, and GOTO name.
    bool namedLabel(const std::string& statement) {
        for (std::size_t k = 0; k < labels_.size(); ++k) {
            const std::string keyword = "LABEL" + std::to_string(k + 1) + " FOR";
            if (statement.starts_with(keyword)) {
                defineLabel(k, statement.size() > 11 ? statement.substr(11) : std::string());
                return true;
            }
            if (!labels_[k].name.empty() && statement == labels_[k].name) {
                labelPoint(k);
                return true;
            }
        }
        if (statement.starts_with("GOTO") && statement.size() > 6) {
            jump(statement.substr(5));
            return true;
        }
        return false;
    }

    void defineLabel(std::size_t k, std::string name) {
        if (name.empty()) return stopAtLine(out_.lineNumber);
        // Naming a label again by its own name keeps the point already met;
        // a new name waits for its own point.
        if (labels_[k].name == name) return;
        labels_[k] = {std::move(name), std::nullopt};
    }

    void labelPoint(std::size_t k) {
        labels_[k].address = out_.byteCount;
        const auto waiting = pending_.find(labels_[k].name);
        if (waiting == pending_.end()) return;
        const auto [low, high] = splitAddress(out_.byteCount);
        if (!fitsByte(high)) return stopAtLine(waiting->second.front().lineNumber);
        for (const PendingJump& jump : waiting->second) {
            out_.lines[jump.lowLine] = valueText(low);
            out_.lines[jump.lowLine + 1] = valueText(high);
        }
        pending_.erase(waiting);
    }

    // The line of the earliest jump whose label point never came.
    int firstUnresolvedLine() const {
        int first = 0;
        for (const auto& [target, jumps] : pending_)
            for (const PendingJump& jump : jumps)
                if (first == 0 || jump.lineNumber < first) first = jump.lineNumber;
        return first;
    }

    void jump(const std::string& target) {
        for (const NamedLabel& label : labels_) {
            if (label.name != target || !label.address) continue;
            const auto [low, high] = splitAddress(*label.address);
            if (!fitsByte(high)) return stopAtLine(out_.lineNumber);
            emit(0);
            emit(low);
            emit(high);
            return;
        }
        emit(0);
        pending_[target].push_back({out_.lines.size(), out_.lineNumber});
        emit(0);
        emit(0);
    }

    void stopAtLine(int lineNumber) {
        sink_.show({lineErrorText(lineNumber), kWarningTitle, MessageIcon::Exclamation});
        stopped_ = true;
    }

    void emit(double value) {
        out_.lines.push_back(valueText(value));
        ++out_.byteCount;
    }

    MessageSink& sink_;
    Translation out_;
    bool stopped_ = false;
    std::array<NamedLabel, 2> labels_;
    std::array<std::optional<int>, 8> numberedLabels_;
    // Jumps waiting for their label point, by the label's name.
    std::unordered_map<std::string, std::vector<PendingJump>> pending_;
};

} // namespace

Translation translate(std::string_view source, MessageSink& sink) { return Translator(sink).run(source); }

std::string hexFileBytes(const Translation& translation) {
    std::string bytes;
    for (const std::string& line : translation.lines) bytes += line + "\r\n";
    return bytes;
}

CompileResult compileProgram(std::string_view editorText, std::string& fileName, const std::string& workingDir,
                             MessageSink& sink) {
    namespace fs = std::filesystem;
    if (editorText.empty()) {
        sink.show({"Não há arquivo a compilar! ", kWarningTitle, MessageIcon::Exclamation});
        return CompileResult::NothingToCompile;
    }
    if (fileName.empty()) fileName = kDefaultSourceName;
    auto inWorkingDir = [&workingDir](const std::string& name) {
        const fs::path path(name);
        return (path.is_absolute() ? path : fs::path(workingDir) / path).string();
    };
    auto cannotWrite = [&sink](const std::string& name) {
        sink.show({"Não foi possível gravar o arquivo " + name + ".", kWarningTitle, MessageIcon::Exclamation});
        return CompileResult::CannotWrite;
    };

    const std::string sourcePath = inWorkingDir(fileName);
    const std::string hexPath = inWorkingDir(std::string(kHexFileName));
    if (isSameFile(sourcePath, hexPath)) {
        // The compiled file would replace the program it is compiled from.
        sink.show({"O programa não pode ser compilado com o nome " + std::string(kHexFileName) +
                       ", o do arquivo gerado. Salve-o com outro nome.",
                   kWarningTitle, MessageIcon::Exclamation});
        return CompileResult::CannotWrite;
    }

    // A compile that fails from here on takes away the Main.hex of an earlier
    // one, so that the downloader never sends an older program than the one
    // on screen without a word. The check above keeps this removal away from
    // the program file itself.
    auto failed = [&sink, &hexPath](CompileResult result) {
        if (!fileio::removePlainFile(hexPath))
            sink.show({"Não foi possível apagar o arquivo " + std::string(kHexFileName) + ".", kWarningTitle,
                       MessageIcon::Exclamation});
        return result;
    };

    std::string source(editorText);
    source += "\r\n";
    if (!fileio::atomicWriteFile(sourcePath, source)) return failed(cannotWrite(fileName));

    const Translation translation = translate(source, sink);
    if (!translation.complete) return failed(CompileResult::Stopped);
    if (!fileio::atomicWriteFile(hexPath, hexFileBytes(translation)))
        return failed(cannotWrite(std::string(kHexFileName)));
    sink.show({"Gerado: " + conv::str(translation.byteCount) + "  bytes de código.", "Resultado da Compilação",
               MessageIcon::Information});
    return CompileResult::Generated;
}

} // namespace legacy
