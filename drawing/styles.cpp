/*
 * Writes a file's CSS into its elements as attributes. rulesOf() collects the rules, refuses what
 * is not supported and sorts them from weakest to strongest. applyRules() then walks the tree, and
 * declare() overwrites what came before, so the last to speak wins. Attributes that an element
 * already had are therefore the weakest, and its "style" is the strongest.
 */
#include "drawing/styles.h"

#include <algorithm>
#include <cctype>

#include "drawing/text.h"

namespace drawing {
namespace {

struct Rule {
    std::string selector;
    std::string declarations;

    [[nodiscard]] int specificity() const {
        return selector.starts_with('#') ? 2 : selector.starts_with('.') ? 1 : 0;
    }
    [[nodiscard]] bool matches(const Element& element) const {
        const auto name = std::string_view(selector).substr(1);
        if (selector.starts_with('#')) return element["id"] == name;
        if (!selector.starts_with('.')) return element.is(selector);
        return std::ranges::count(split(element["class"], " "), name) > 0;
    }
};

bool isName(std::string_view text) {
    // isalnum() is undefined for negative values, which a plain char of UTF-8 text can be.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string withoutComments(std::string css) {
    for (auto start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const auto end = css.find("*/", start + 2);
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

/// In the order in which they are to be applied: the rule that wins comes last.
std::vector<Rule> rulesOf(const Element& root) {
    std::string css;
    for (const auto& text : root.node.select_nodes("//style/text()")) css += text.node().value();
    // Comments may hold braces and commas, so they must go before the text is split.
    css = withoutComments(css);

    std::vector<Rule> rules;
    for (const std::string_view block : split(css, "}")) {
        const auto brace = block.find('{');
        if (brace == std::string_view::npos) root.fail("malformed <style>");
        for (const std::string_view selector : split(block.substr(0, brace), ",")) {
            const Rule& rule = rules.emplace_back(
                Rule{std::string(selector), std::string(block.substr(brace + 1))});
            // This also turns away "g rect", "*" and "a:hover", since blanks and such signs belong
            // to no name.
            if (!isName(selector.substr(rule.specificity() > 0 ? 1 : 0))) {
                root.fail("the selector \"" + rule.selector + "\" is not supported");
            }
        }
    }
    // A stable sort lets the later of two equally strong rules win, as in CSS.
    std::ranges::stable_sort(rules, {}, &Rule::specificity);
    return rules;
}

void declare(Element element, std::string_view declarations) {
    for (const std::string_view declaration : split(declarations, ";")) {
        const auto colon = declaration.find(':');
        const std::string name(trimmed(declaration.substr(0, colon)));
        if (colon == std::string_view::npos || !isName(name) || name == "font" ||
            declaration.find('!') != std::string_view::npos) {
            element.fail("the style \"" + std::string(declaration) + "\" is not supported");
        }
        element.node.remove_attribute(name.c_str());
        element.node.append_attribute(name.c_str()) =
            std::string(trimmed(declaration.substr(colon + 1))).c_str();
    }
}

// Take the rules "rect {fill: red}" and ".lamp {fill: gold}" and a rect of that class with the
// style "fill: blue": its fill becomes red, then gold, and ends as blue.
void applyRules(const std::vector<Rule>& rules, Element element) {
    if (element.node.type() != pugi::node_element) return;
    for (const Rule& rule : rules) {
        if (rule.matches(element)) declare(element, rule.declarations);
    }
    declare(element, element["style"]);
    element.node.remove_attribute("style");
    // The class can go only now, after matches() has read it; the id stays, as references need it.
    element.node.remove_attribute("class");
    for (const pugi::xml_node child : element.node.children()) {
        applyRules(rules, {element.file, child});
    }
}

}  // namespace

void applyStyles(const Element& root) {
    applyRules(rulesOf(root), root);
}

}  // namespace drawing
