// The two evidence sheets: shared controls and the page pictures of each case.
#include <cmath>
#include <map>

#include "tools/assetgen/art/figures/Figures.h"
#include "tools/assetgen/sheets/SheetArt.h"
#include "tools/assetgen/svg/SvgRender.h"
#include "tools/assetgen/sheets/Widgets.h"

namespace assetgen {
namespace {
using tamsel::toolkit::FrameDef;
using namespace palette;

// A photo pinned above the page text: the picture is centred at (660, 350) on the screen, so the
// photo sits in the upper part of the logical picture, clear of the text below y 430.
struct Photo {
    float x = 332, y = 150, w = 360, h = 250;
};

void photoFrame(Canvas& c, const Photo& p, Rgba sky, Rgba ground, const std::string& caption) {
    c.fillRect(p.x - 10, p.y - 10, p.w + 20, p.h + 44, rgb(0xE8E4DA));
    c.verticalGradient(p.x, p.y, p.w, p.h * 0.6f, sky, mix(sky, ground, 0.5f));
    c.verticalGradient(p.x, p.y + p.h * 0.6f, p.w, p.h * 0.4f, ground, scaleRgb(ground, 0.6f));
    drawLabel(c, p.x, p.y + p.h + 4, p.w, 26, caption, TextStyle{18, Face::SansBold, rgb(0x1A1A1A)});
}

// The white border under a photo, drawn again over anything that spilled past the photo's edge.
void captionBand(Canvas& c, const Photo& p, const std::string& caption) {
    c.fillRect(p.x - 10, p.y + p.h, p.w + 20, 34, rgb(0xE8E4DA));
    drawLabel(c, p.x, p.y + p.h + 4, p.w, 26, caption, TextStyle{18, Face::SansBold, rgb(0x1A1A1A)});
}

void building(Canvas& c, const Photo& p, Rgba wall, bool burnt) {
    float bx = p.x + 50, by = p.y + 70, bw = 260, bh = 110;
    c.fillRect(bx, by, bw, bh, wall);
    c.fillPolygon({{bx - 8, by}, {bx + bw / 2, by - 40}, {bx + bw + 8, by}}, scaleRgb(wall, 0.7f));
    for (int i = 0; i < 4; ++i) c.fillRect(bx + 20 + i * 62, by + 30, 34, 26, burnt ? rgb(0x1A1410) : rgb(0x9BC7E0));
    c.fillRect(bx + bw / 2 - 25, by + 60, 50, 50, rgb(0x2A2A2A));
    if (burnt)
        for (int i = 0; i < 5; ++i) c.glow(bx + 30 + i * 50, by - 10 - (i % 2) * 15, 40, rgb(0x302A28, 0.8f));
}

void flames(Canvas& c, float cx, float by, float s) {
    for (int i = -2; i <= 2; ++i) {
        float x = cx + i * 18 * s, h = (60 - std::abs(i) * 14) * s;
        c.fillPolygon({{x - 14 * s, by}, {x, by - h}, {x + 14 * s, by}}, rgb(0xFF7A1A));
        c.fillPolygon({{x - 7 * s, by}, {x, by - h * 0.6f}, {x + 7 * s, by}}, rgb(0xFFE07A));
    }
    c.glow(cx, by - 30 * s, 90 * s, rgb(0xFF8A2A, 0.5f));
}

void documentPage(Canvas& c, const Photo& p, const std::string& title, Rgba stamp, const std::string& mark) {
    c.fillRect(p.x - 10, p.y - 10, p.w + 20, p.h + 44, rgb(0xF4F1E8));
    drawText(c, p.x + 10, p.y + 4, title, TextStyle{20, Face::Serif, rgb(0x202020)});
    for (int l = 0; l < 9; ++l) c.fillRect(p.x + 10, p.y + 44 + l * 22, p.w - 30 - (l % 3) * 40, 3, rgb(0x8A8A8A));
    c.strokeRoundRect(p.x + p.w - 150, p.y + p.h - 56, 150, 50, 6, 4, stamp);
    drawLabel(c, p.x + p.w - 150, p.y + p.h - 56, 150, 50, mark, TextStyle{24, Face::SansBold, stamp});
}

// People in the photos, drawn as the same figures as in the chapters' pictures and kept inside the photo.
struct InPhoto {
    const char* who;
    float x, headY, scale;
    const char* expression = "neutral";
};

void peopleInPhoto(Canvas& c, const Photo& p, std::initializer_list<InPhoto> people) {
    svg::Doc doc;
    doc << svg::f("<g clip-path=\"%s\">",
                  doc.clip(svg::f("<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\"/>", p.x, p.y, p.w, p.h))
                      .c_str());
    for (const auto& person : people) {
        FigureDef figure;
        figure.who = person.who;
        figure.expression = person.expression;
        figure.x = person.x, figure.y = person.headY, figure.scale = person.scale;
        drawFigure(doc, figure);
    }
    doc << "</g>";
    std::string error;
    drawSvg(c, doc.document(c.width(), c.height()), error);
}

// The arrested man in front of the height chart.
void mugshot(Canvas& c, const Photo& p, const std::string& name, const char* who) {
    photoFrame(c, p, rgb(0x9AA4AE), rgb(0x6E7780), name);
    for (int l = 0; l < 5; ++l) c.fillRect(p.x, p.y + 30 + l * 44, p.w, 1.5f, rgb(0x2A2F35, 0.6f));
    peopleInPhoto(c, p, {{who, p.x + p.w / 2, p.y + 95, 1.05f}});
    captionBand(c, p, name);
}

// A flattering studio portrait, the kind a rich bachelor would show of himself.
void studioPortrait(Canvas& c, const Photo& p, const std::string& name, const char* who) {
    photoFrame(c, p, rgb(0xC89A6A), rgb(0x6A4A3A), name);
    c.glow(p.x + p.w / 2, p.y + 90, 150, rgb(0xFFE6B8, 0.55f));
    peopleInPhoto(c, p, {{who, p.x + p.w / 2, p.y + 95, 1.05f, "smiling"}});
    captionBand(c, p, name);
}

void picture(Canvas& c, const std::string& name) {
    Photo p;
    if (name == "FireStart") {
        // Just inside the front door: the dark trail of the poured accelerant leads to the can.
        photoFrame(c, p, rgb(0x1A1010), rgb(0x2A1A12), "Fire origin: inside the door");
        c.fillPolygon({{p.x + 40, p.y + p.h - 20}, {p.x + 150, p.y + p.h - 44}, {p.x + 290, p.y + p.h - 38},
                       {p.x + 300, p.y + p.h - 22}, {p.x + 160, p.y + p.h - 12}},
                      rgb(0x0A0806, 0.85f));
        c.fillRoundRect(p.x + 282, p.y + p.h - 78, 44, 56, 5, rgb(0xB0281E));
        c.fillRect(p.x + 292, p.y + p.h - 90, 14, 14, rgb(0x6A1812));
        flames(c, p.x + p.w / 2 - 40, p.y + p.h - 30, 1.1f);
    } else if (name == "Insurance") {
        documentPage(c, p, "Insurance Policy", red, "CLAIM");
    } else if (name == "LadderWindow") {
        photoFrame(c, p, rgb(0x20283A), rgb(0x3A3A3A), "Ladder under the back window");
        c.fillRect(p.x + 60, p.y + 30, 240, 170, rgb(0x6A5E50));
        c.fillRect(p.x + 200, p.y + 50, 60, 50, rgb(0x151A22));
        // The pane broken in from outside: cracks from the point of the blow, shards on the sill.
        for (auto [dx, dy] : {std::pair{-28.0f, -22.0f}, {26.0f, -24.0f}, {-30.0f, 18.0f}, {28.0f, 20.0f}, {2.0f, -25.0f}})
            c.line(p.x + 228, p.y + 72, p.x + 228 + 0.8f * dx, p.y + 72 + 0.8f * dy, 1.5f, rgb(0xC8D8E8, 0.8f));
        c.fillPolygon({{p.x + 218, p.y + 66}, {p.x + 238, p.y + 64}, {p.x + 234, p.y + 82}, {p.x + 220, p.y + 80}},
                      rgb(0x05070A));
        c.line(p.x + 160, p.y + p.h, p.x + 215, p.y + 95, 6, rgb(0xC0C4C8));
        c.line(p.x + 195, p.y + p.h, p.x + 250, p.y + 95, 6, rgb(0xC0C4C8));
        for (int r = 1; r < 7; ++r) {
            float t = r / 7.0f;
            c.line(p.x + 160 + 55 * t, p.y + p.h - 155 * t, p.x + 195 + 55 * t, p.y + p.h - 155 * t, 4,
                   rgb(0xC0C4C8));
        }
    } else if (name == "MooreWarehouse") {
        photoFrame(c, p, rgb(0x3A4A60), rgb(0x3A3630), "Moore's warehouse");
        building(c, p, rgb(0x6A5A4A), true);
        // It stands on the waterfront: the quay's edge and the bay in front of it.
        c.fillRect(p.x, p.y + 200, p.w, 4, rgb(0x8A8478));
        c.verticalGradient(p.x, p.y + 204, p.w, p.h - 204, rgb(0x2A4A62), rgb(0x142838));
        for (int i = 0; i < 9; ++i)
            c.fillRect(p.x + 18 + i * 38 + (i % 2) * 12, p.y + 214 + (i % 3) * 11, 22, 2, rgb(0xC8D8E8, 0.4f));
    } else if (name == "Williams") {
        mugshot(c, p, "Williams", "williams");
    } else if (name == "KylerFraud") {
        documentPage(c, p, "Expense Report: Kyler", red, "FRAUD");
    } else if (name == "KylerPhoto") {
        studioPortrait(c, p, "Agent Kyler", "kyler");
    } else if (name == "PlayboyKyler") {
        photoFrame(c, p, rgb(0x4A1A3A), rgb(0x2A1020), "Kyler at a private party");
        for (int i = 0; i < 12; ++i) c.fillCircle(p.x + 20 + i * 30, p.y + 20 + (i % 3) * 12, 4, rgb(0xFFD27A, 0.8f));
        peopleInPhoto(c, p, {{"kyler", p.x + 130, p.y + 90, 0.85f, "smiling"}, {"customer2", p.x + 250, p.y + 100, 0.75f, "smiling"}});
        captionBand(c, p, "Kyler at a private party");
    }
}

// The backdrop lies with its corner at (128, 0) on the screen, so screen x = backdrop x + 128. The page text
// comes to rest centred at screen x 668 and wraps at 500, the picture at x 660, the lock row at y 580, and the
// clock stands in the top right corner from about screen x 900.
void screen(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(0x0C1C34), navyDeep);
    constexpr float headerEnd = 750; // the title bar stops short of the clock
    c.fillRoundRect(0, 0, headerEnd, 44, 10, withAlpha(navyDeep, 0.9f));
    c.fillRect(0, 44, headerEnd - 10, 2, cyan);
    drawText(c, 24, 10, "EVIDENCE REVIEW", TextStyle{22, Face::SansBold, cyan});
    c.strokeRoundRect(192, 70, 680, 344, 14, 2, withAlpha(cyan, 0.35f));  // around the picture, below the clock
    c.strokeRoundRect(272, 420, 536, 126, 10, 2, withAlpha(cyan, 0.2f));  // around the text, with a margin
    c.fillRoundRect(330, 550, 364, 62, 14, withAlpha(navyLight, 0.3f));   // under the lock row
}

// EXIT and Unlock are centred at y 680; the painted button keeps above y 700, inside the screen's frame.
void bottomButton(Canvas& c, float w, float h, const std::string& label, Rgba accent) {
    float margin = std::max(0.0f, h / 2 - 20);
    drawButton(c, 0, 0, w, h - margin, label, accent);
}

} // namespace

void paintEvidenceFrame(Canvas& c, const FrameDef& f) {
    const std::string& n = f.name;
    float w = f.width, h = f.height;
    if (n == "ArrowLeft" || n == "ArrowRight") {
        c.fillCircle(w / 2, h / 2, 48, withAlpha(navyDeep, 0.85f));
        c.ring(w / 2, h / 2, 48, 4, cyan);
        drawArrow(c, w / 2 - 28, h / 2 - 26, 56, 52, n == "ArrowLeft" ? -1 : 1, cyan);
    } else if (n == "EXIT") {
        bottomButton(c, w, h, "EXIT", red);
    } else if (n == "EvidenceScreen") {
        screen(c);
    } else if (n == "Locked" || n == "LockedCleared") {
        drawLock(c, w / 2, h / 2, 52, n == "Locked" ? amber : green, n == "LockedCleared");
    } else if (n == "LockedBG" || n == "LockedClearedBG") {
        Rgba col = n == "LockedBG" ? amber : green;
        c.fillRoundRect(2, 2, w - 4, h - 4, 8, withAlpha(col, 0.35f));
        c.strokeRoundRect(2, 2, w - 4, h - 4, 8, 2.5f, col);
    } else if (n == "Unlock") {
        bottomButton(c, w, h, "UNLOCK", amber);
    } else if (n == "UnlockBG") {
        c.fillRoundRect(2, 2, w - 4, h - 4, 14, withAlpha(amber, 0.4f));
    } else {
        picture(c, n);
    }
}

} // namespace assetgen
