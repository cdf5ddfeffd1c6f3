// Stand-in of the previewer application: records how it was started and
// exits. Each start appends one line to $PELLIX_PREVIEWER_LOG (default
// ~/.pellix/previewer-calls.log) holding its arguments separated by tabs.
// It never reads its standard input.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    std::string logPath;
    if (const char* configured = std::getenv("PELLIX_PREVIEWER_LOG"); configured && *configured) {
        logPath = configured;
    } else {
        const char* home = std::getenv("HOME");
        const std::filesystem::path folder = std::filesystem::path(home ? home : ".") / ".pellix";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        logPath = (folder / "previewer-calls.log").string();
    }
    std::ofstream log(logPath, std::ios::app);
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            log << '\t';
        log << argv[i];
    }
    log << '\n';
    return 0;
}
