// write-icons OUTDIR APPID: writes the game's built-in icon, at every size the resource set has,
// as OUTDIR/hicolor/<size>x<size>/apps/APPID.png (the layout of the desktop icon theme), so the
// install rules take the very bytes the game shows in its own window.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/pictures.h"
#include "shell/resources.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: write-icons OUTDIR APPID\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string id = argv[2];
    const corvallo::IconEntry& icon = corvallo::gameIcon();
    if (icon.sizes.empty()) {
        std::cerr << "write-icons: the resource set has no icon sizes\n";
        return 1;
    }
    for (int size : icon.sizes) {
        const std::string key = "icon/" + std::string(icon.key) + "-" + std::to_string(size) + ".png";
        const auto bytes = corvallo::assets::pictureFile(key);
        if (bytes.empty()) {
            std::cerr << "write-icons: no built-in picture " << key << "\n";
            return 1;
        }
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = out / "hicolor" / square / "apps";
        std::filesystem::create_directories(dir);
        std::ofstream file(dir / (id + ".png"), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::cerr << "write-icons: cannot write " << (dir / (id + ".png")) << "\n";
            return 1;
        }
    }
    return 0;
}
