#include "compiler/compile_driver.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "compiler/program_file.hpp"

namespace compiler {

namespace {

// Ends the compile on the unidentified-statement error.
struct UnidentifiedLine {};

struct BalanceCheck {
    int BlockCounters::*counter;
    const char* below;
    const char* above;
};

// Checked in this order after pass 2; the first counter off zero decides.
constexpr BalanceCheck kBalanceChecks[] = {
    {&BlockCounters::do_while_balance, "Erro de Compilação. While sem Do.", "Erro de Compilação. Do sem While."},
    {&BlockCounters::if_balance, "Erro de Compilação. End if sem If.", "Erro de Compilação. If sem End If."},
    {&BlockCounters::repeat_balance, "Erro de Compilação. Loop for Repeat sem Repeat.",
     "Erro de Compilação. Repeat sem Loop for Repeat."},
    {&BlockCounters::while_loop_balance, "Erro de Compilação. Loop sem While.", "Erro de Compilação. While sem Loop."},
};

void writeFileOrFail(const std::string& path, std::string_view bytes) {
    if (!fileio::atomicWriteFile(path, bytes)) throw CompileRuntimeError(kReadOnlyMessage);
}

class Driver {
public:
    Driver(CompilerSession& session, CompileHost& host, const HandlerTable& handlers)
        : session_(session), host_(host), ctx_(session, host) {
        // The three groups of the fixed order, sorted once rather than filtered at every line.
        for (const HandlerEntry& entry : handlers) {
            if (isKeywordTableSlot(entry.slot))
                keywordGroup_.push_back(entry.handler);
            else if (isRawLineSlot(entry.slot))
                rawGroup_.push_back(entry.handler);
            else
                normalisedGroup_.push_back(entry.handler);
        }
    }

    CompileOutcome run(std::string_view programText, const std::string& path);

private:
    CompileOutcome compile(std::string_view programText, const std::string& path);
    void runPass(std::string_view source, bool firstPass);
    void lineProcedure(std::string_view line, bool countProgress);
    bool offer(const std::vector<StatementHandler>& group);
    void saveListing();
    void saveListingAfterFailure() noexcept;
    CompileOutcome endOnRuntimeError(const std::string& message);
    CompileOutcome finishFailedEndCheck();
    CompileOutcome succeed();

    std::string file(const char* name) const { return session_.source_dir + name; }

    CompilerSession& session_;
    CompileHost& host_;
    std::vector<StatementHandler> rawGroup_;
    std::vector<StatementHandler> normalisedGroup_;
    std::vector<StatementHandler> keywordGroup_;
    CompileContext ctx_;
    int pass1LineCount_ = 0;
    std::string raw_;  // the raw line of the line being compiled
    std::string listingPath_;
};

// Every way a compile can stop ends here in exactly one ending; nothing
// escapes to the window around it.
CompileOutcome Driver::run(std::string_view programText, const std::string& path) {
    try {
        return compile(programText, path);
    } catch (const UnidentifiedLine&) {
        host_.setStatus(kUnidentifiedStatement);
        saveListingAfterFailure();
        host_.setRunMenuEnabled(true);
        host_.setCompileIcons(false);
        session_.compile_error_flag = 1;
        session_.compile_error_line = raw_;
        host_.procurar();
        host_.focusEditor();
        host_.closeProgress();
        return CompileOutcome::UnidentifiedStatement;
    } catch (const HandlerReportedError&) {
        saveListingAfterFailure();
        host_.setRunMenuEnabled(true);
        host_.hideProgress();
        host_.setCompileIcons(false);
        return CompileOutcome::HandlerError;
    } catch (const CompileRuntimeError& error) {
        return endOnRuntimeError(error.what());
    } catch (const conv::OverflowError&) {
        return endOnRuntimeError(kNumericOverflowMessage);
    } catch (const std::bad_alloc&) {
        return endOnRuntimeError(kOutOfMemoryMessage);
    } catch (const std::exception& error) {
        return endOnRuntimeError(std::string(kInternalErrorMessage) + error.what());
    }
}

CompileOutcome Driver::endOnRuntimeError(const std::string& message) {
    host_.showMessage(message, "", MessageIcon::Information);
    saveListingAfterFailure();
    host_.setRunMenuEnabled(true);
    host_.hideProgress();
    host_.setCompileIcons(false);
    return CompileOutcome::RuntimeError;
}

CompileOutcome Driver::compile(std::string_view programText, const std::string& path) {
    session_.compile_error_flag = 0;
    if (programText.empty()) {
        host_.showMessage("Não há arquivo a compilar! ", "Atenção!", MessageIcon::Exclamation);
        host_.setStatus("Sem arquivo para compilar");
        return CompileOutcome::EmptyEditor;
    }
    host_.setRunMenuEnabled(false);
    ctx_.program_counter = 0;
    if (path.empty()) {
        host_.showSaveAs();
        host_.setRunMenuEnabled(true);
        return CompileOutcome::NoFilePath;
    }

    // The extension is whatever the last three characters are; the dot stays.
    if (!host_.saveRichSource(fileio::sourcePairPath(path, "vko"))) throw CompileRuntimeError(kReadOnlyMessage);
    const std::string plainPath = fileio::sourcePairPath(path, "mac");
    writeFileOrFail(plainPath, withCrLfLineEnds(programText));
    session_.source_dir = fileio::folderOf(path);
    const auto source = fileio::readFile(plainPath);
    if (!source) throw CompileRuntimeError("Erro de Compilação. Não foi possível ler o arquivo " + plainPath);

    runPass(*source, true);

    ctx_.first_pass = 0;
    ctx_.program_counter = 0;
    // Pass 2 declares the slots again line by line, so that every line reads
    // as in pass 1 and the label addresses learnt there hold; the table stays.
    ctx_.label_name_slots = {};
    host_.showProgress(pass1LineCount_);
    host_.delay();
    host_.delay();
    session_.blocks = BlockCounters{};

    runPass(*source, false);
    ctx_.write("250");
    ctx_.program_counter += 1;
    saveListing();

    const std::string program = convertListing(ctx_.listing.text());
    writeFileOrFail(file(kProgramFileName), program);
    writeFileOrFail(file(kPass2ListingName), kBlankedFile);
    writeFileOrFail(file(kPass1ListingName), kBlankedFile);

    if (ctx_.program_counter > kMaxProgramSize) {
        host_.showMessage("Programa limitado a 2K de programação!", "", MessageIcon::None);
        return finishFailedEndCheck();
    }
    for (const BalanceCheck& check : kBalanceChecks) {
        const int value = session_.blocks.*check.counter;
        if (value == 0) continue;
        host_.setStatus(value < 0 ? check.below : check.above);
        finishFailedEndCheck();
        return CompileOutcome::BlockBalance;
    }
    return succeed();
}

void Driver::runPass(std::string_view source, bool firstPass) {
    ctx_.first_pass = firstPass ? 1 : 0;
    if (firstPass) {
        ctx_.label_count = 0;
        pass1LineCount_ = 0;
    }
    listingPath_ = file(firstPass ? kPass1ListingName : kPass2ListingName);
    ctx_.listing.clear();
    ctx_.write("1");
    // Created at the start of the pass, so a listing we cannot write stops
    // the compile before any work.
    saveListing();

    // The reader: a line feed ends a line; a ";" ends it too and the rest up
    // to the line feed is a comment, inside quotes and parentheses as well.
    const char* const text = source.data();
    const std::size_t size = source.size();
    std::size_t at = 0;
    while (true) {
        const void* lineFeedAt = std::memchr(text + at, '\n', size - at);
        const std::size_t lineEnd = lineFeedAt != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeedAt) - text) : size;
        const void* semicolonAt = std::memchr(text + at, ';', lineEnd - at);
        const std::size_t stop = semicolonAt != nullptr ? static_cast<std::size_t>(static_cast<const char*>(semicolonAt) - text) : lineEnd;
        if (stop == size) {
            // A last line without a line end is a line in both passes.
            lineProcedure(source.substr(at), false);
            break;
        }
        // A line ended by its line feed or by a comment, also one that runs
        // to the end of the file, counts for the progress bar.
        lineProcedure(source.substr(at, stop - at), true);
        if (lineFeedAt == nullptr) break;
        at = lineEnd + 1;
    }
    if (firstPass) saveListing();
}

void Driver::lineProcedure(std::string_view line, bool countProgress) {
    if (countProgress) {
        if (ctx_.first_pass)
            ++pass1LineCount_;
        else
            host_.stepProgress();
    }
    // The raw line: codes 32..255 only (control characters vanish without
    // leaving a blank), trimmed. It stays in raw_ for the error report.
    // Control characters at the end (the carriage return of every CRLF line)
    // are dropped from the view, so that the common line needs no copy.
    while (!line.empty() && static_cast<unsigned char>(line.back()) < 32) line.remove_suffix(1);
    const bool hasControl = std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (hasControl) {
        raw_.clear();
        for (char c : line)
            if (static_cast<unsigned char>(c) >= 32) raw_.push_back(c);
        line = raw_;
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (line[0] == '\'') return;
    // line may view raw_ itself: assign copes with its own contents.
    raw_.assign(line);

    ctx_.current_line.assign(raw_);
    ctx_.current_line_cased.assign(raw_);
    if (offer(rawGroup_)) return;

    // The normalised line: blanks removed; current_line from what the first
    // group left in it, upper-cased in Windows-1252 (á becomes Á).
    static const std::array<char, 256> kUpper = [] {
        std::array<char, 256> table{};
        for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(cp1252::toUpper(static_cast<unsigned char>(c)));
        return table;
    }();
    std::string& cased = ctx_.current_line_cased;
    std::string& normalised = ctx_.current_line;
    cased.resize(raw_.size());
    if (normalised == raw_) {
        // The first group left the line as it was: both texts in one walk.
        std::size_t kept = 0;
        for (char c : raw_) {
            if (c == ' ') continue;
            cased[kept] = c;
            normalised[kept] = kUpper[static_cast<unsigned char>(c)];
            ++kept;
        }
        cased.resize(kept);
        normalised.resize(kept);
    } else {
        std::size_t casedLength = 0;
        for (char c : raw_)
            if (c != ' ') cased[casedLength++] = c;
        cased.resize(casedLength);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < normalised.size(); ++i)
            if (normalised[i] != ' ') normalised[kept++] = kUpper[static_cast<unsigned char>(normalised[i])];
        normalised.resize(kept);
    }
    if (normalised.empty()) return;

    if (offer(normalisedGroup_)) return;
    ctx_.program_counter += 1;
    if (offer(keywordGroup_)) return;
    throw UnidentifiedLine{};
}

bool Driver::offer(const std::vector<StatementHandler>& group) {
    for (StatementHandler handler : group) {
        handler(ctx_);
        if (ctx_.line_handled != 0) return true;
    }
    return false;
}

void Driver::saveListing() {
    if (listingPath_.empty()) return;
    writeFileOrFail(listingPath_, ctx_.listing.text());
}

// The listing as far as it was written, for the user to look at; the
// compile has already failed, so a listing that cannot be written adds no
// second report.
void Driver::saveListingAfterFailure() noexcept {
    try {
        saveListing();
    } catch (...) {
    }
}

CompileOutcome Driver::finishFailedEndCheck() {
    writeFileOrFail(file(kProgramFileName), kBlankedFile);
    host_.setRunMenuEnabled(true);
    host_.hideProgress();
    host_.focusEditor();
    host_.setCompileIcons(false);
    return CompileOutcome::ProgramTooLarge;
}

CompileOutcome Driver::succeed() {
    host_.setCompileIcons(true);
    session_.program_size = ctx_.program_counter;
    host_.setStatus("Gerado " + conv::str(ctx_.program_counter) + " bytes de código de programa.");
    host_.setRunMenuEnabled(true);
    host_.hideProgress();
    if (host_.downloadAfterCompile()) host_.downloadProgram();
    host_.focusEditor();
    return CompileOutcome::Success;
}

} // namespace

std::string withCrLfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineFeed = text.find('\n', at);
        if (lineFeed == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, lineFeed - at));
        if (lineFeed == 0 || text[lineFeed - 1] != '\r') out.push_back('\r');
        out.push_back('\n');
        at = lineFeed + 1;
    }
    return out;
}

CompileOutcome CompileProg(CompilerSession& session, CompileHost& host, std::string_view programText,
                           const std::string& currentFilePath, const HandlerTable& handlers) {
    Driver driver(session, host, handlers);
    return driver.run(programText, currentFilePath);
}

} // namespace compiler
