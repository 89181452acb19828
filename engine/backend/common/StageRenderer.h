// Draws the display list through an SDL renderer: the window's, or a software one over a memory surface
// for screenshots. Pictures and rectangles that are neither rotated nor mirrored are copied and filled as
// boxes, the cheap path on every renderer; everything else is drawn as triangles (SDL_RenderGeometry), so
// anchor, scale, rotation, alpha and tint come out the same on both.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/common/Coverage.h"
#include "engine/display/Affine.h"
#include "engine/display/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
#include <SDL_rect.h>
struct SDL_Surface;

namespace engine {

class TtfFonts;
class Texture;

class StageRenderer {
public:
    // `waitForPixels`: a picture not decoded yet is decoded on the spot (screenshots); otherwise it is left
    // out of this frame, which is then incomplete (the window draws again when its pixels come).
    StageRenderer(SDL_Renderer* renderer, TtfFonts& fonts, bool waitForPixels = true);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;
    // Clears to black and draws the whole tree (does not present).
    void draw(const Group& root);
    SDL_Renderer* renderer() const { return renderer_; }
    // The surface a software renderer draws on now (its window's, or the memory one it was made over), or
    // null: turned pictures are then drawn straight into it. The owner says so before each draw.
    void drawOnto(SDL_Surface* surface) { surface_ = surface; }
    // Makes the renderer's own copy of a decoded picture; false when it has no pixels.
    bool upload(const TexturePtr& texture);
    // The same a band of rows at a time, so that a large picture goes over several frames: puts rows on the
    // renderer until `budgetMs` is spent (one band at least) and says whether the picture is all there now
    // (false too when it has no pixels: see failedUpload). Until then it is not drawn.
    bool uploadSome(const TexturePtr& texture, double budgetMs);
    bool failedUpload(const Texture& texture) const;
    // Off: a decoded picture not uploaded yet is left out of the drawing (its upload keeps to its budget).
    void setUploadWhileDrawing(bool on) { uploadWhileDrawing_ = on; }
    bool holds(const Texture& texture) const;
    // After draw(): whether every visible picture had its pixels, and the pictures that had not.
    bool complete() const { return waiting_.empty(); }
    const std::vector<TexturePtr>& waitingForPixels() const { return waiting_; }
    // Drops the copies of pictures nobody holds any more.
    void purge();

private:
    friend struct DrawByKind;
    struct Clip;
    void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha, const Clip& clip);
    void drawImage(const DisplayObject& o, const TexturePtr& texture, const FrameRect& fr, const Affine& m,
                   double alpha);
    void drawText(const Text& t, const Affine& m, double alpha);
    void drawRect(const Rect& r, const Affine& m, double alpha);
    void drawRoundedRect(const RoundedRect& r, const Affine& m, double alpha);
    void drawLine(const Line& l, const Affine& m, double alpha);
    void fillPolygon(const std::vector<Point>& local, const Affine& m, Color c, double alpha);
    void fillRing(const std::vector<Point>& outer, const std::vector<Point>& inner, const Affine& m, Color c,
                  double alpha);
    void quad(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1, double u0, double v0,
              double u1, double v1, Color c, double alpha);
    SDL_Texture* textureFor(const TexturePtr& texture);
    SDL_Texture* makeTexture(SDL_Surface& pixels);
    bool drawIntoSurface(SDL_Texture* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    struct TextLine {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    TextLine* textLine(const std::string& line, int size, bool bold);
    bool copyBox(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1, int srcX, int srcY,
                 int srcW, int srcH, Color c, double alpha, bool opaque);

    SDL_Renderer* renderer_;
    TtfFonts& fonts_;
    bool waitForPixels_;
    bool uploadWhileDrawing_ = true;
    bool software_ = false;
    SDL_Surface* surface_ = nullptr;
    bool clipOn_ = false;
    SDL_Rect clipRect_{};
    std::vector<TexturePtr> waiting_;
    uint64_t frame_ = 0;
    struct Cached {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture;
        bool opaque;
        Coverage coverage;
    };
    std::map<uint64_t, Cached> textures_;
    struct Partial {
        SDL_Texture* texture;
        int rowsDone;
        Coverage coverage;
    };
    std::map<uint64_t, Partial> partial_; // pictures a band at a time on their way
    std::map<uint64_t, bool> failed_;     // uploads that could not be made
    std::map<std::tuple<std::string, int, bool>, TextLine> lines_;
};

} // namespace engine
