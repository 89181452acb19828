// What the story tools find: each finding names the file, the scene (when there is one) and what is wrong,
// printed as "file: scene id: what is wrong". Problems fail a check; warnings are only reported.
#pragma once

#include <string>
#include <vector>

namespace storytools {

struct Finding {
    std::string file;  // as the game names it ("ConversationData/WrapUp.json"), or a document
    std::string where; // "scene 12", a chapter name, or "" for the file as a whole
    std::string what;
    bool warning = false;

    std::string text() const {
        std::string s = file + ": ";
        if (!where.empty()) s += where + ": ";
        return s + what;
    }
};

class Findings {
public:
    void problem(std::string file, std::string where, std::string what) {
        items_.push_back({std::move(file), std::move(where), std::move(what), false});
    }
    void warn(std::string file, std::string where, std::string what) {
        items_.push_back({std::move(file), std::move(where), std::move(what), true});
    }
    const std::vector<Finding>& items() const { return items_; }
    int problemCount() const {
        int n = 0;
        for (const auto& f : items_) n += f.warning ? 0 : 1;
        return n;
    }
    int warningCount() const { return static_cast<int>(items_.size()) - problemCount(); }

private:
    std::vector<Finding> items_;
};

inline std::string sceneWhere(int id) { return "scene " + std::to_string(id); }

} // namespace storytools
