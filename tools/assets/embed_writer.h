// Writes the C++ source that carries a set of made files into a program: the bytes are pulled
// in by the assembler's .incbin, so even the large pictures cost the compiler nothing.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace corvallo::tools {

struct EmbeddedFile {
    std::string key;       // how the game asks for it
    std::string diskPath;  // absolute path of the made file
    std::size_t size;
};

inline std::string quoted(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// The assembly part: one hidden symbol per file, `prefix` + index.
inline void writeIncbins(std::ofstream& out, const std::vector<EmbeddedFile>& files, const std::string& prefix)
{
    out << "__asm__(\n  \".pushsection .rodata." << prefix << ",\\\"a\\\",@progbits\\n\"\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string sym = prefix + std::to_string(i);
        out << "  \".balign 16\\n.globl " << sym << "\\n.hidden " << sym << "\\n" << sym
            << ":\\n.incbin \\\"" << quoted(quoted(files[i].diskPath)) << "\\\"\\n\"\n";
    }
    out << "  \".popsection\\n\");\n\n";
    for (std::size_t i = 0; i < files.size(); ++i)
        out << "extern \"C\" __attribute__((visibility(\"hidden\"))) const std::uint8_t " << prefix << i
            << "[];\n";
    out << "\n";
}

}  // namespace corvallo::tools
