// Picture decoding with stb_image. This is the one translation unit of the
// program that holds stb_image's implementation.
#include "platform/ui/Picture.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_FOPEN_WARNINGS
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "platform/base/RegularFile.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace lunavex::ui {

namespace {
// Pictures of the program are small; anything beyond this is refused
// rather than risking an enormous allocation.
constexpr int kMaxSide = 16384;
}

std::optional<Picture> loadPictureFile(const std::string& path, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<Picture> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Only a regular file, opened without blocking (a FIFO is no picture).
    std::string why;
    const int fd = base::OpenRegularFileForReading(path, why);
    if (fd < 0) return fail("cannot open " + path + " (" + why + ")");
    std::unique_ptr<FILE, int (*)(FILE*)> file(fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        close(fd);
        return fail("cannot open " + path);
    }

    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_file(file.get(), &w, &h, &channels))
        return fail("unsupported or damaged picture " + path + ": " + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return fail("picture too large: " + path);

    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load_from_file(file.get(), &w, &h, &channels, 4),
                                                   &stbi_image_free);
    if (!data) return fail("cannot decode " + path + ": " + stbi_failure_reason());

    Picture pic;
    pic.width = w;
    pic.height = h;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    pic.pixels.resize(n);
    const stbi_uc* p = data.get();
    for (std::size_t i = 0; i < n; ++i, p += 4)
        pic.pixels[i] = p[3] == 0 ? kTransparent : rgb(p[0], p[1], p[2]);
    return pic;
}

} // namespace lunavex::ui
