#pragma once
// A node tree as text, one node a line, depth-first in child order: its kind, name, tag, position, scale,
// rotation, opacity, visibility and, for a sprite, its frame's rectangle. Two runs that reached the same
// state write the same text, so a headless run can be checked against another.
#include <string>

namespace engine {

class Node;

std::string describeTree(const Node* root);
// Writes describeTree(root) to the file; false (logged) when it cannot be written.
bool writeTreeDump(const Node* root, const std::string& path);

}  // namespace engine
