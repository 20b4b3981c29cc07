// make_icons OUTDIR
// Paints the program's icon at the sizes desktops look for, as OUTDIR/<N>x<N>/apps/com.chipstack.casino.png,
// the layout of the hicolor icon theme. Run by the build; installed under share/icons/hicolor.

#include <filesystem>
#include <iostream>
#include <string>

#include "art/art.h"

using namespace chipstack;

namespace {

class StderrLog : public Log {
public:
    void write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) std::cerr << logLevelName(level) << ": " << message << "\n";
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icons OUTDIR\n";
        return 2;
    }
    StderrLog log;
    art::ArtLibrary art(std::filesystem::path(), log);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec || !art::writePng(art.paint("menu/app_icon", size, size), dir / "com.chipstack.casino.png")) {
            std::cerr << "make_icons: cannot write the " << size << " pixel icon in " << dir << "\n";
            return 1;
        }
    }
    return 0;
}
