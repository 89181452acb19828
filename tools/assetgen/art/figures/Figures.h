// People drawn as vector figures: each person with a face, hair and clothes of their own, six expressions
// (and closed eyes for sleep or death) and the poses the chapters need. A figure is drawn around the centre
// of its head; scale 1 is a head about 100 pixels tall, a half figure filling the frame to the waist.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/art/pictures/PictureWords.h"
#include "tools/assetgen/svg/Svg.h"

namespace assetgen {

struct FigureDef {
    std::string who;                    // "Tamsel", "Kyler", ... or an extra: "guard", "nurse", ...
    std::string pose = "standing";
    std::string expression = "neutral";
    float x = 640, y = 250;             // head centre on the stage
    float scale = 1;
    int facing = 0;                     // -1 turned to the left, 1 to the right, 0 to the front
    bool back = false;                  // seen from behind (no face)
    std::string holding;                // an item in the hand(s): "mug", "phone", "gun", ...
    bool sunglasses = false;
    bool goggles = false;               // clear shooting glasses
    bool jacketOff = false;             // in shirt sleeves: the jacket (or top) of their look left off
    // What a seated pose sits on, drawn with the figure: "chair", "armchair", "sofa", "bench", or "none"
    // when the place draws it (a car seat); its colour (0: the seat's own).
    std::string seat = "chair";
    uint32_t seatColour = 0;
};

// The names the data may use (lower case).
const std::vector<std::string>& figurePeople();
const std::vector<std::string>& figurePoses();
const std::vector<std::string>& figureExpressions();
bool isFigurePerson(const std::string& who);
bool isFigurePose(const std::string& pose);
bool isFigureSeat(const std::string& seat);
bool isFigureExpression(const std::string& expression);

// A figure in one line: who, in which pose and expression, with the head centre at (x, y) and the scale.
FigureDef figureAt(const std::string& who, const std::string& pose, const std::string& expression, float x, float y,
                    float scale);

// Appends the figure to the document; unknown names draw nothing.
void drawFigure(svg::Doc& doc, const FigureDef& def);

} // namespace assetgen
