// make-sounds OUTDIR EMBED.cpp: makes every cue of the catalogue as a WAV file in OUTDIR and
// writes EMBED.cpp, which builds them into the game (corvallo::assets::cueImage).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "assets/sounds/cue_book.h"
#include "shell/resources.h"
#include "tools/assets/embed_writer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make-sounds OUTDIR EMBED.cpp\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir = fs::absolute(argv[1]);
    fs::create_directories(dir);
    std::vector<corvallo::tools::EmbeddedFile> files;
    std::vector<int> numbers;
    for (const corvallo::CueEntry& cue : corvallo::cueCatalogue()) {
        const auto image = corvallo::sounds::makeCue(cue.number);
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

    std::ofstream out(argv[2]);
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
