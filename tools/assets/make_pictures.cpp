// make-pictures OUTDIR EMBED.cpp: draws every bitmap of the catalogue at 1x and 2x, the hand
// cursor and the icon, as indexed PNG files under OUTDIR, and writes EMBED.cpp, which builds
// them into the game (corvallo::assets::pictureFile). Run with QT_QPA_PLATFORM=offscreen.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "assets/pictures/pictures_book.h"
#include "shell/resources.h"
#include "tools/assets/embed_writer.h"

namespace {

// PNG bytes of the image reduced to at most 256 colours; nothing in them depends on time or
// place, so the same drawing always gives the same file.
QByteArray pngOf(const QImage& image)
{
    // The image is reduced to at most 256 colours before encoding. That is what gives the built-in
    // files their indexed format and colour limit.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    corvallo::pictures::quantise(image).save(&buffer, "PNG", 0);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object comes first because fonts are loaded and pictures are drawn with Qt's
    // painting classes.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: make-pictures OUTDIR EMBED.cpp\n";
        return 2;
    }
    // Missing fonts only produce a warning: the pictures are still drawn and the run can still
    // succeed.
    for (const QString& missing : corvallo::pictures::loadFonts())
        std::cerr << "make-pictures: warning: font " << missing.toStdString()
                  << " is missing (Debian packages fonts-urw-base35 and fonts-dejavu-core)\n";
    // The directory is made absolute because each file's disk path goes verbatim into an .incbin
    // of EMBED.cpp. That file is assembled wherever the build compiles it, not where this tool
    // ran.
    const QDir dir(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    // The results of mkpath are not checked. A directory that could not be made shows up as a
    // write failure in store.
    for (const char* sub : {"1x", "2x", "cursor", "icon"}) dir.mkpath(QString::fromLatin1(sub));

    std::vector<corvallo::tools::EmbeddedFile> files;
    bool ok = true;
    // Each key serves both as the path under OUTDIR and as the name pictureFile answers to, for
    // example "2x/MAP.png". The order of files becomes the symbol index in EMBED.cpp.
    auto store = [&](const QString& key, const QImage& image) {
        if (image.isNull()) {
            std::cerr << "no picture for " << key.toStdString() << "\n";
            ok = false;
            return;
        }
        const QByteArray png = pngOf(image);
        const QString path = dir.filePath(key);
        QFile file(path);
        // A short write counts as a failure, just like a file that could not be opened.
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
            std::cerr << "cannot write " << path.toStdString() << "\n";
            ok = false;
            return;
        }
        files.push_back({key.toStdString(), path.toStdString(), static_cast<std::size_t>(png.size())});
    };

    for (const corvallo::BitmapEntry& e : corvallo::bitmapCatalogue()) {
        const QString stem = QString::fromStdString(e.key.text());
        for (int scale : {1, 2}) {
            const QImage image = corvallo::pictures::drawPicture(e.key, e.width, e.height, scale);
            store(QStringLiteral("%1x/%2.png").arg(scale).arg(stem), image);
        }
    }
    const auto& hand = corvallo::handCursor();
    store(QStringLiteral("cursor/%1.png").arg(QString::fromUtf8(hand.key.data(), static_cast<int>(hand.key.size()))),
          corvallo::pictures::drawHand(1));
    store(QStringLiteral("cursor/%1@2x.png").arg(QString::fromUtf8(hand.key.data(), static_cast<int>(hand.key.size()))),
          corvallo::pictures::drawHand(2));
    const auto& icon = corvallo::gameIcon();
    for (int size : icon.sizes)
        store(QStringLiteral("icon/%1-%2.png")
                  .arg(QString::fromUtf8(icon.key.data(), static_cast<int>(icon.key.size())))
                  .arg(size),
              corvallo::pictures::drawIcon(size));
    // Any failed picture stops the run before EMBED.cpp is opened, so no table is written that
    // lacks a picture. PNG files already written stay in OUTDIR.
    if (!ok) return 1;

    std::ofstream out(argv[2]);
    out << "// Made by make-pictures: the game's pictures, built in.\n"
           "#include \"assets/pictures.h\"\n\n";
    // The symbols are numbered by position in files, and the table below uses the same index i, so
    // both loops must walk files in the same order.
    corvallo::tools::writeIncbins(out, files, "corvallo_picture_");
    out << "namespace corvallo::assets {\nnamespace {\n"
           "struct Picture { std::string_view path; const std::uint8_t* data; std::size_t size; };\n"
           "const Picture kPictures[] = {\n";
    for (std::size_t i = 0; i < files.size(); ++i)
        out << "    {\"" << corvallo::tools::quoted(files[i].key) << "\", corvallo_picture_" << i << ", "
            << files[i].size << "},\n";
    // The generated pictureFile searches the table linearly and returns an empty span for an
    // unknown path. pictureFiles lists the keys in table order.
    out << "};\n}  // namespace\n\n"
           "std::span<const std::uint8_t> pictureFile(std::string_view path)\n{\n"
           "    for (const Picture& p : kPictures)\n"
           "        if (p.path == path) return {p.data, p.size};\n"
           "    return {};\n}\n\n"
           "std::vector<std::string_view> pictureFiles()\n{\n"
           "    std::vector<std::string_view> all;\n"
           "    all.reserve(std::size(kPictures));\n"
           "    for (const Picture& p : kPictures) all.push_back(p.path);\n"
           "    return all;\n}\n\n}  // namespace corvallo::assets\n";
    // out.good() reflects only the writing of EMBED.cpp, since every picture failure has already
    // returned above.
    return out.good() ? 0 : 1;
}
