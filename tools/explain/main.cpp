// litcone-explain [--size WxH] [--markdown] [--facing] [VARIANT OPTION ...] [KEY ...]
// litcone-explain --track [--size WxH] [VARIANT OPTION ...] [KEY ...]
// litcone-explain --picture|--sheet|--figure|--difference OUT.png [--every N] [--size WxH] [VARIANT OPTION ...]
//                 [KEY ...]
// litcone-explain --vectors OUT.png [--vertex NAME|N] [--language en|de] [--size WxH] [VARIANT OPTION ...] [KEY ...]
//
// Takes the picture of one pose apart by the lighting equation. For the
// pose after the keys (as script/snapshot takes them) it prints where the
// light is, then for each of the fan's vertices where it lands on the
// screen, its normal, n·L, n·H and the specular factor, the colour's terms
// and their sum, and next to each shown vertex the colour that GL really
// shows there beside the model's. With flat shading or lighting at every
// pixel it also prints what each triangle shows. With --facing the term
// tables list only the vertices that face the light (and the one nearest
// the halfway vector), and one line for all the others, which share the
// floor of emission and ambient light.
//
// --track prints, for the pose before the first press and after each press,
// every vertex's specular factor: how a highlight comes and goes; --plot
// draws those that have one with gnuplot.
//
// --picture writes the pose's picture: GL's own drawing (litcone's, or for a
// variant litcone-variant's), once the model has checked it, or the model's
// where GL 1.x cannot draw the variant; with --every N, a row of them, one
// every N presses. --sheet writes six panels: that picture, the model's,
// their difference (amplified 16 times), and the colours that emission and
// ambient, diffuse and specular light each add. --figure writes the picture
// with its vertices labelled and n, L and H drawn where they matter, and
// beside it the same vectors seen from the left, where they are not
// foreshortened.
// --difference writes three panels: litcone's own picture of the pose, the
// variant's, and their difference amplified 16 times, for a change too
// small to see side by side.
// --vectors writes the textbook's figure of n, L, V, H and R at one vertex
// (--vertex, else the one nearest the halfway vector that faces the light)
// with the angles between them, in English or German (--language), and
// prints its legend.
//
// The variant options change one thing of litcone's scene each, and
// combine; litcone itself has no options.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "files/output_file.hpp"
#include "files/png.hpp"
#include "lifetime/lifetime.hpp"
#include "model/cone_model.hpp"
#include "texts/texts.hpp"
#include "tools/capture.hpp"
#include "tools/explain/pictures.hpp"
#include "tools/explain/request.hpp"
#include "tools/explain/tables.hpp"
#include "tools/vectors.hpp"

using namespace explain;

int main(int argc, char** argv)
{
    lifetime::ignoreFileSizeSignal();
    Request request;
    std::unique_ptr<files::OutputFile> output;
    try {
        request = parse(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n%s", error.what(), usage().c_str());
        return 2;
    }
    try {
        // Refused now, rather than after the whole run; the path is named,
        // the usage is not the matter.
        if (!request.path.empty())
            output = std::make_unique<files::OutputFile>(request.path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 2;
    }
    try {
        const pose::Pose& pose = request.pose;
        const model::Matrix turns = model::turnsAfter(pose.keys);
        Text text;
        switch (request.output) {
        case Output::Picture:
            output->commit(files::encodePng(
                request.every > 0
                    ? row(request)
                    : pictureOf(request, pose, model::render(turns, pose.width, pose.height, request.variant))));
            return 0;
        case Output::Sheet:
            output->commit(files::encodePng(sheet(request, turns)));
            return 0;
        case Output::Difference:
            output->commit(files::encodePng(difference(request, turns)));
            return 0;
        case Output::Figure:
            output->commit(files::encodePng(figure(request, turns)));
            return 0;
        case Output::Plot:
            output->commit(plot(request));
            return 0;
        case Output::Vectors: {
            const tools::VectorFigure figure =
                tools::vectorFigure(model::explain(turns, pose.width, pose.height, request.variant),
                                    request.figureVertex, request.variant, pose.words,
                                    request.language.value_or(texts::Language::English));
            output->commit(files::encodePng(figure.picture));
            if (request.path == "-")
                return 0;
            text.line(figure.legend);
            break;
        }
        case Output::Track:
            printTrack(text, request);
            break;
        case Output::Tables: {
            const model::Explanation explanation = model::explain(turns, pose.width, pose.height, request.variant);
            std::optional<picture::Image> captured;
            if (model::glCanDraw(request.variant))
                captured = tools::capture(pose, request.variant);
            printExplanation(text, request, explanation, captured);
            break;
        }
        }
        text.write();
    } catch (const texts::NoAnswer& error) {
        // A scene the lighting equation has no answer for, such as the light
        // at a vertex: refused like any other value it cannot take.
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-explain: %s\n", error.what());
        return 1;
    }
    return files::closeStandardOutput("litcone-explain") ? 0 : 1;
}

