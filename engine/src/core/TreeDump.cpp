/*
 * Turns a node tree into text, one line per node in child order, indented two spaces per level,
 * and can write it to a file. Sprites add their texture key and frame.
 */
#include "engine/TreeDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

// Hundredths: enough to tell states apart, and no noise from the last bits of a double.
std::string number(double v) {
    char text[32];
    // Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0.0 and would otherwise
    // print as -0.00, making equal states look different.
    std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100 + 0.0);
    return text;
}

void describe(const Node& node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    // Gives the dynamic type of the node. The spelling depends on the compiler, so dumps from
    // different ones may not match.
    out += typeid(node).name();
    out += " '" + node.getName() + "' tag " + std::to_string(node.getTag());
    out += " at " + number(node.getPositionX()) + "," + number(node.getPositionY());
    out += " scale " + number(node.getScaleX()) + "," + number(node.getScaleY());
    out += " rot " + number(node.getRotationSkewX()) + "," + number(node.getRotationSkewY());
    out += " opacity " + std::to_string(node.getOpacity());
    out += node.isVisible() ? " shown" : " hidden";
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Rect r = sprite->getTextureRect();
        out += " texture " + (sprite->getTexture() ? sprite->getTexture()->getKey() : std::string("none"));
        out += " frame " + number(r.minX()) + "," + number(r.minY()) + "," + number(r.size.width) + "x" +
               number(r.size.height);
    }
    out += '\n';
    for (const auto& child : node.getChildren()) describe(*child, depth + 1, out);
}

}  // namespace

std::string describeTree(const Node* root) {
    if (!root) return "no scene\n";
    std::string out;
    describe(*root, 0, out);
    return out;
}

bool writeTreeDump(const Node* root, const std::string& path) {
    // Binary mode keeps line ends as a bare newline on Windows too.
    std::ofstream file(path, std::ios::binary);
    file << describeTree(root);
    // A failed open also leaves the stream bad, so this one check covers opening and writing.
    if (file.good()) return true;
    logError("cannot write the node tree to " + path);
    return false;
}

}  // namespace engine
