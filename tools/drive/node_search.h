#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;
class Text;

// What the driver sees: the visible nodes of the canvases.
namespace drive {

Node* FindVisible(std::string_view path);
const Text* FirstText(const Node& node);
std::string DescribeVisibleNodes();
// Looks up the text of every visible key, as drawing would, so that a missing one is reported.
void ReadVisibleTexts();
// The visible nodes that hold a control, from the bottom canvas up.
std::vector<Node*> VisibleControls();
// The names of the popups shown on the canvases, from the top down.
std::vector<std::string> ShownPopups();

}  // namespace drive
