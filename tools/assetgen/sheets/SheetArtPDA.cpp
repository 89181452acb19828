// The case screen sheet: the lighting ring, backgrounds, buttons, portraits and the tab segments.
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

// Ring around a tab centre, lit clockwise from the top as the animation advances (t from 0 to 1).
void lightingRing(Canvas& c, float cx, float cy, float t) {
    c.ring(cx, cy, 50, 7, withAlpha(navyLight, 0.9f));
    for (int i = 0; i < 24; ++i) {
        float a = i * 15.0f * 3.14159265f / 180;
        c.line(cx + 56 * std::cos(a), cy + 56 * std::sin(a), cx + 60 * std::cos(a), cy + 60 * std::sin(a), 2,
               withAlpha(cyan, 0.35f + 0.5f * t));
    }
    if (t > 0) {
        c.glow(cx, cy, 62, withAlpha(cyan, 0.25f * t));
        c.arc(cx, cy, 50, 7, -90, -90 + 360 * t, cyan);
        c.arc(cx, cy, 50, 2.5f, -90, -90 + 360 * t, white);
    }
}

void caseBackground(Canvas& c, const FrameDef& f, const std::string& title, Rgba accent) {
    c.verticalGradient(0, 0, f.width, f.height, rgb(0x0E2240), navyDeep);
    for (int x = 0; x < f.width; x += 16) c.fillRect(x, 0, 1, f.height, withAlpha(accent, 0.06f));
    for (int y = 0; y < f.height; y += 16) c.fillRect(0, y, f.width, 1, withAlpha(accent, 0.06f));
    c.glow(f.width / 2.0f, f.height * 0.55f, 220, withAlpha(accent, 0.12f));
    // Pinned case papers along the edges keep the middle free for the portraits.
    for (int i = 0; i < 4; ++i) {
        float x = i < 2 ? 14 + i * 10 : f.width - 80 - (i - 2) * 10, y = 40 + i * 70;
        c.fillRect(x, y, 62, 44, withAlpha(white, 0.16f));
        for (int l = 0; l < 4; ++l) c.fillRect(x + 6, y + 8 + l * 9, 48, 2, withAlpha(white, 0.25f));
        c.fillCircle(x + 31, y + 3, 3, accent);
    }
    // The background is drawn at twice its size from screen x 128; the title bar stops short of the clock,
    // which stands in the top right corner from about screen x 900.
    constexpr float barEnd = 380;
    c.fillRoundRect(0, 0, barEnd, 26, 6, withAlpha(navyDeep, 0.8f));
    c.fillRect(0, 26, barEnd - 6, 1.5f, accent);
    drawText(c, 10, 5, title, TextStyle{13, Face::SansBold, accent});
}

struct PersonLook {
    std::string who; // the figure drawn: the same person as in the chapters' pictures
    float stageX;    // where the person stands on the 1280 x 720 screen
    float scale;
    Rgba rim;
    std::string label;
};

const std::map<std::string, PersonLook>& portraits() {
    static const std::map<std::string, PersonLook> t = {
        {"Holly", {"holly", 340, 1.05f, rgb(0x4FE0C8), "HOLLY"}},
        {"Moore", {"moore", 640, 1.1f, amber, "MOORE"}},
        {"Kyler", {"kyler", 640, 1.1f, cyan, "KYLER"}},
        {"William", {"williams", 980, 1.1f, rgb(0xFF8A3D), "WILLIAMS"}},
        {"MacKay", {"mackay", 198, 0.68f, grey, "MACKAY"}},
    };
    return t;
}

void portrait(Canvas& c, const PersonLook& p) {
    // The picture is centred at (640, 440) on the screen; convert the person's screen place.
    float ox = 640 - c.width() / 2.0f, oy = 440 - c.height() / 2.0f;
    float cx = p.stageX - ox, headY = (p.scale < 1 ? 380 : 290) - oy;
    float hr = 40 * p.scale;
    float bottom = 660 - oy;
    svg::Doc doc;
    FigureDef figure;
    figure.who = p.who;
    figure.x = cx, figure.y = headY, figure.scale = p.scale * 0.8f;
    drawFigure(doc, figure);
    std::string error;
    if (!drawSvg(c, doc.document(c.width(), c.height()), error)) drawPerson(c, cx, headY, p.scale, rgb(0x2A2F38), p.rim, bottom);
    TextStyle ts{int(20 * std::max(1.0f, p.scale * 0.9f)), Face::SansBold, white};
    TextSize s = measureText(p.label, ts);
    float ty = headY - hr - 62; // clear of the hair
    drawTag(c, cx - s.w / 2.0f - 14, ty, s.w + 28, 34, p.label, p.rim, white);
    // The figure fades out towards the buttons along the bottom of the screen.
    for (int y = int(bottom - 90); y < c.height(); ++y)
        for (int x = int(cx - hr * 4); x < int(cx + hr * 4); ++x) {
            if (x < 0 || x >= c.width() || y < 0) continue;
            Rgba px = c.get(x, y);
            px.a *= std::clamp((bottom - y) / 90.0f, 0.0f, 1.0f);
            c.set(x, y, px);
        }
}

// The buttons along the bottom are centred at y 680, so their frames reach past the 720-high stage and the
// screen's frame drawn over it: the painted button stops at y 700 and shows whole.
float bottomMargin(const FrameDef& f) { return std::max(0.0f, f.height / 2.0f - 20); }

// The word keeps to the left part of the button and the badge sits in the right end, clear of it.
void evidenceNewButton(Canvas& c, const FrameDef& f) {
    float h = f.height - bottomMargin(f);
    drawButton(c, 0, 0, f.width, h, "", amber);
    float badgeW = 70, badgeH = 32, badgeX = f.width - badgeW - 16, badgeY = (h - badgeH) / 2;
    drawLabel(c, 22, h * 0.18f, badgeX - 34, h * 0.66f, "EVIDENCE", TextStyle{64, Face::SansBold, white},
              std::max(1.0f, h / 40));
    c.fillRoundRect(badgeX, badgeY, badgeW, badgeH, 10, red);
    drawLabel(c, badgeX, badgeY, badgeW, badgeH, "NEW", TextStyle{18, Face::SansBold, white});
}

// Tab segments around the tab centre (the picture centre): name above, interview right, search below.
void tab(Canvas& c, const std::string& name) {
    float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    if (name == "TabInterview") {
        drawButton(c, cx + 68, cy - 22, 170, 44, "INTERVIEW", amber, Face::SansBold, 18);
        return;
    }
    if (name == "TabSearch") {
        drawButton(c, cx - 85, cy + 72, 170, 44, "SEARCH", cyan, Face::SansBold, 18);
        return;
    }
    std::string label = name.substr(3);
    for (auto& ch : label) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    drawButton(c, cx - 95, cy - 118, 190, 44, label, white, Face::SansBold, 20);
}

} // namespace

void paintPdaFrame(Canvas& c, const FrameDef& f) {
    int n = frameNumberSuffix(f.name);
    if (f.name.rfind("A1ButtonOn_", 0) == 0) {
        lightingRing(c, f.width / 2.0f, f.height / 2.0f, n / 24.0f);
    } else if (f.name == "BG") {
        caseBackground(c, f, "CASE: WAREHOUSE FIRE", amber);
    } else if (f.name == "BGKyler") {
        caseBackground(c, f, "CASE: AGENT KYLER", cyan);
    } else if (f.name == "Evidence") {
        drawButton(c, 0, 0, f.width, f.height - bottomMargin(f), "EVIDENCE", cyan);
    } else if (f.name == "EvidenceNew") {
        evidenceNewButton(c, f);
    } else if (f.name == "NewEvidence") {
        c.fillRoundRect(2, 2, f.width - 4, f.height - 4, 12, red);
        drawLabel(c, 2, 2, f.width - 4, f.height - 4, "NEW", TextStyle{22, Face::SansBold, white});
    } else if (f.name == "GoHome") {
        drawButton(c, 0, 0, f.width, f.height - bottomMargin(f), "GO HOME", amber);
    } else if (f.name == "StopWorking") {
        drawButton(c, 0, 0, f.width, f.height - bottomMargin(f), "STOP WORKING", amber);
    } else if (f.name == "Travel") {
        // Centred at y 90, the frame's top is at 40; the button starts below the title bar's line at 55.
        drawButton(c, 0, 18, f.width, f.height - 18, "TRAVEL", cyan);
    } else if (f.name.rfind("Tab", 0) == 0) {
        tab(c, f.name);
    } else {
        auto it = portraits().find(f.name);
        if (it != portraits().end()) portrait(c, it->second);
    }
}

} // namespace assetgen
