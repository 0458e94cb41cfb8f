#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace drawing {

class SvgFile;
class SvgFiles;

/// An element together with its file, which its references are relative to.
struct Element {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    [[nodiscard]] bool is(std::string_view tag) const { return node.name() == tag; }
    [[nodiscard]] bool has(const char* attribute) const { return node.attribute(attribute); }
    /// Empty if the attribute is absent.
    [[nodiscard]] std::string_view operator[](const char* attribute) const {
        return node.attribute(attribute).value();
    }

    /// Whether it shows where it stands, as a gradient, <defs> or `display="none"` does not.
    [[nodiscard]] bool drawn() const;
    /// Whether it only holds other drawing: a group, an <svg> or a <use>.
    [[nodiscard]] bool container() const { return is("g") || is("use") || is("svg"); }
    /// What a container draws, back to front: its children, or the target of a <use>.
    [[nodiscard]] std::vector<Element> contents() const;

    /// The element that a reference such as "../kit/kit.svg#door" names. Throws AssetError.
    [[nodiscard]] Element resolve(std::string_view reference) const;

    /// "file#id", with the id of the nearest element that has one.
    [[nodiscard]] std::string where() const;
    /// Throws an AssetError that says where.
    [[noreturn]] void fail(const std::string& what) const;
    /// The same, for an attribute whose value makes no sense.
    [[noreturn]] void reject(const char* attribute) const;

    bool operator==(const Element&) const = default;
};

/// The reference in a value such as "url(#brass) gold", as a part of that value.
std::optional<std::string_view> urlIn(std::string_view value);

/// One parsed file. Its styles have been turned into attributes, and `xlink:href` into `href`.
class SvgFile {
public:
    /// Throws AssetError.
    SvgFile(SvgFiles& files, std::string name, std::string_view svg);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Element root() const { return {this, document_.document_element()}; }
    /// Throws AssetError if there is no such element.
    [[nodiscard]] Element element(std::string_view id) const;
    /// The file at a path relative to this one. Throws AssetError.
    [[nodiscard]] const SvgFile& neighbour(std::string_view path) const;

private:
    void index(const Element& element);

    SvgFiles& files_;
    std::string name_;
    pugi::xml_document document_;
    std::unordered_map<std::string_view, pugi::xml_node> ids_;
};

/// The files of an assets folder, each read when it is first needed and kept from then on.
class SvgFiles {
public:
    explicit SvgFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Throws AssetError.
    const SvgFile& file(const std::string& name);
    /// Gives `name` a new content. Elements of the file that had the name stay valid.
    void add(const std::string& name, std::string_view svg);

private:
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<SvgFile>> all_;
    std::map<std::string, const SvgFile*> byName_;
};

}  // namespace drawing
