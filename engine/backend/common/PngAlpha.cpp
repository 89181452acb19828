/*
 * Decodes a PNG with libpng row by row and keeps just the fourth byte of each RGBA pixel.
 * readPngAlpha opens the file, checks its signature and hands the reader to readHeader, which sets
 * up the conversion to RGBA, then to readRows, which fills the result. The order is fixed: the row
 * size and the interlacing are known only after the header step. PngReader carries the file,
 * libpng's structures and the error text through all steps and frees them on whichever return is
 * taken.
 */
#include "engine/backend/common/PngAlpha.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

namespace engine {
namespace {

struct PngReader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string message; // libpng's own words for what went wrong
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// Must not return to libpng, which expects an error handler to leave. The text is stored before
// the jump, and the jump lands in the setjmp of the step now running.
void onError(png_structp png, png_const_charp message) {
    static_cast<PngReader*>(png_get_error_ptr(png))->message = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

bool refuse(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// libpng leaves by longjmp on an error, so the two steps that call it hold only plain data on their frames.
bool readHeader(PngReader& r, png_uint_32& w, png_uint_32& h, int& interlace) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    int depth = 0, colour = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // Every kind of PNG to 8-bit RGBA, as the full decode sees it: palettes and grey expanded, the
    // transparent colour as opacity, opaque pictures filled with 255.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(r.png, r.info, PNG_INFO_tRNS))
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    return true;
}

bool readRows(PngReader& r, png_byte* row, uint8_t* alpha, png_uint_32 w, png_uint_32 h) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(r.png, row, nullptr);
        // Byte 3 of each four is the opacity: pixel (5, 2) of a picture 100 wide comes from
        // row[23] and goes to alpha[205].
        for (png_uint_32 x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = row[x * 4 + 3];
    }
    return true;
}

} // namespace

bool readPngAlpha(const std::filesystem::path& file, int width, int height, std::vector<uint8_t>& alpha,
                  std::string& error) {
    PngReader r;
    r.file = std::fopen(file.c_str(), "rb");
    if (!r.file) return refuse(error, "cannot open it");
    png_byte signature[8];
    if (std::fread(signature, 1, 8, r.file) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return refuse(error, "it is no PNG");
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) return refuse(error, "no memory for its reader");
    // Eight bytes are already read from the file, so libpng must be told to go on behind the
    // signature.
    png_set_sig_bytes(r.png, 8);
    png_uint_32 w = 0, h = 0;
    int interlace = 0;
    if (!readHeader(r, w, h, interlace)) return refuse(error, r.message);
    if (static_cast<int>(w) != width || static_cast<int>(h) != height)
        return refuse(error, "its size is not the one its header gave before");
    if (interlace != PNG_INTERLACE_NONE) return refuse(error, "it is interlaced");
    if (png_get_rowbytes(r.png, r.info) != static_cast<size_t>(w) * 4) return refuse(error, "its rows are not RGBA");
    std::vector<png_byte> row(static_cast<size_t>(w) * 4);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h);
    if (!readRows(r, row.data(), out.data(), w, h)) return refuse(error, r.message);
    // The caller's vector is replaced only here, so after a failure it still has what it held.
    alpha = std::move(out);
    return true;
}

} // namespace engine
