/*
 * Draws an SVG through librsvg onto an in-memory Cairo surface, then copies the pixels into an
 * Image of float channels, with owning pointers releasing the C objects on the throwing paths too.
 */
#include "tools/atlas-builder/SvgRasterizer.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tools::atlas {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Takes ownership of the error: the message is copied before the GError holding it is freed. A
// null error gives "unknown error".
std::string TakeMessage(GError* error) {
    std::string message = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

Image RasterizeSvg(const std::string& path, int width, int height) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) throw std::runtime_error("cannot read SVG " + path + ": " + TakeMessage(error));

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
        throw std::runtime_error("cannot render SVG " + path + ": " + TakeMessage(error));
    // Pending drawing has to reach the surface's memory before its bytes are read directly.
    cairo_surface_flush(surface.get());

    // Cairo's ARGB32 is premultiplied already, one native-endian word per pixel.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width * 4, so the offset is computed
        // in bytes before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            // Alpha is the top byte, then red, green and blue: 0x80400000 gives red 64/255, about
            // 0.25, and alpha 128/255, about 0.5.
            image.At(x, y) = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
                              ((p >> 24) & 0xFF) / 255.0f};
        }
    }
    return image;
}

}  // namespace tools::atlas
