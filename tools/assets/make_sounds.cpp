// make-sounds SOUNDFONT OUTDIR EMBED.cpp: plays every cue of the catalogue on the sound font's
// instruments, writes each as a WAV file in OUTDIR and writes EMBED.cpp, which builds them into
// the game (corvallo::assets::cueImage).
// make-sounds SOUNDFONT --same-as OUTDIR: makes every cue again and checks that it comes out
// byte for byte as the one in OUTDIR (the set is reproducible from its sources).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "assets/sounds/cue_book.h"
#include "shell/resources.h"
#include "tools/assets/embed_writer.h"

namespace {

namespace fs = std::filesystem;

int checkSame(corvallo::sounds::CueBook& book, const fs::path& dir)
{
    int differing = 0;
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        const auto image = book.make(cue.number);
        std::ifstream in(dir / (std::to_string(cue.number) + ".wav"), std::ios::binary);
        const std::vector<std::uint8_t> before{std::istreambuf_iterator<char>(in), {}};
        if (image != before) {
            std::cerr << "cue " << cue.number << " came out different the second time\n";
            ++differing;
        }
    }
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make-sounds SOUNDFONT OUTDIR EMBED.cpp\n"
                     "       make-sounds SOUNDFONT --same-as OUTDIR\n";
        return 2;
    }
    corvallo::sounds::CueBook book(argv[1]);
    if (!book.ok()) {
        std::cerr << "make-sounds: cannot load the sound font " << argv[1] << "\n";
        return 1;
    }
    if (std::string(argv[2]) == "--same-as") return checkSame(book, argv[3]);

    const fs::path dir = fs::absolute(argv[2]);
    fs::create_directories(dir);
    std::vector<corvallo::tools::EmbeddedFile> files;
    std::vector<int> numbers;
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        const auto image = book.make(cue.number);
        if (static_cast<int>(image.size()) != cue.bytes) {
            std::cerr << "cue " << cue.number << " came out " << image.size() << " bytes, not " << cue.bytes << "\n";
            return 1;
        }
        const fs::path file = dir / (std::to_string(cue.number) + ".wav");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        files.push_back({std::to_string(cue.number), file.string(), image.size()});
        numbers.push_back(cue.number);
    }

    std::ofstream out(argv[3]);
    out << "// Made by make-sounds: the game's sound cues, built in.\n"
           "#include \"assets/cues.h\"\n\n";
    corvallo::tools::writeIncbins(out, files, "corvallo_cue_");
    out << "namespace corvallo::assets {\nnamespace {\nstruct Cue { int number; const std::uint8_t* data; std::size_t size; };\n"
           "const Cue kCues[] = {\n";
    for (std::size_t i = 0; i < files.size(); ++i)
        out << "    {" << numbers[i] << ", corvallo_cue_" << i << ", " << files[i].size << "},\n";
    out << "};\n}  // namespace\n\n"
           "std::span<const std::uint8_t> cueImage(int number)\n{\n"
           "    for (const Cue& c : kCues)\n"
           "        if (c.number == number) return {c.data, c.size};\n"
           "    return {};\n}\n\n}  // namespace corvallo::assets\n";
    return out.good() ? 0 : 1;
}
