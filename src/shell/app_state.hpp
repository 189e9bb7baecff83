#pragma once
// The application-wide values that the windows share (one instance, owned by
// the main window).
#include <string>

#include "compiler/compile_context.hpp"

namespace shell {

struct AppState {
    // The editor's current program (UTF-8): the NAME.vko path after an open
    // or the start-up reload, the NAME.mac path after a save, empty for a new
    // program that was never saved.
    std::string current_file_path;
    // Compiler values that outlive a compile: source_dir (the program's
    // folder with its trailing separator, set at every compile),
    // program_size, compile_error_flag, compile_error_line.
    compiler::CompilerSession session;
    // Event-yield iterations in about half a second; paces the radio link.
    int rf_delay_count = 0;
    // 0: the wizards type English statements; anything else: Portuguese.
    unsigned char portuguese_mode = 0;
    // 1 while the find dialog opened by F3 is up.
    unsigned char find_dialog_open = 0;
    // Where the next whole-word find of the toolbar and find dialog starts.
    int search_position = 0;
    unsigned char flag_timer = 0;
};

} // namespace shell
