// storylint: checks every chapter of the story and what the rest of the game expects of them.
//   storylint [--source DIR] [--resources DIR] [--guide FILE] [--strict] [--no-router] [--no-contract] [--no-widths]
//             [--no-crime-scenes] [--no-searches] [--no-facts]
// --source: the authored resource folder (default "resources"); --resources: the generated one, where voice
// clips, pictures and videos must exist; --guide: the story guide (default docs/story.md beside the source
// folder, when there is one); --strict: warnings fail too. Exit status 1 on any problem, else 0.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/storylint/StoryLint.h"

int main(int argc, char** argv) {
    storytools::LintOptions o;
    o.source = "resources";
    bool strict = false, guideGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "storylint: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--source") o.source = value();
        else if (a == "--resources") o.resources = storytools::fs::path(value());
        else if (a == "--guide") o.guide = storytools::fs::path(value()), guideGiven = true;
        else if (a == "--strict") strict = true;
        else if (a == "--no-router") o.router = false;
        else if (a == "--no-contract") o.contract = false;
        else if (a == "--no-widths") o.widths = false;
        else if (a == "--no-searches") o.searches = false;
        else if (a == "--no-crime-scenes") o.crimeScenes = false;
        else if (a == "--no-facts") o.facts = false;
        else {
            std::cerr << "storylint: unknown option " << a << "\n";
            return 2;
        }
    }
    if (!guideGiven) {
        auto guide = o.source.parent_path() / "docs" / "story.md";
        if (o.source.has_parent_path() && storytools::fs::exists(guide)) o.guide = guide;
        else if (storytools::fs::exists("docs/story.md")) o.guide = storytools::fs::path("docs/story.md");
    }
    auto result = storytools::lintStory(o);
    for (const auto& f : result.findings.items()) (f.warning ? std::cout << "warning: " : std::cout) << f.text() << "\n";
    const int problems = result.findings.problemCount() + (strict ? result.findings.warningCount() : 0);
    const int warnings = result.findings.warningCount();
    std::cout << "storylint: " << result.chapters << " chapters, " << result.scenes << " scenes: ";
    if (problems) std::cout << problems << (problems == 1 ? " problem" : " problems");
    else std::cout << "no problems";
    if (warnings && !strict) std::cout << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
    if (!result.widthsMeasured && o.widths) std::cout << " (line widths not measured)";
    std::cout << "\n";
    return problems ? 1 : 0;
}
