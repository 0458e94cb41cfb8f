#include "platform/files.h"

#include <glib.h>

namespace platform {

std::string readFile(const std::filesystem::path& file) {
    g_autofree gchar* content = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!g_file_get_contents(file.c_str(), &content, &size, &error)) {
        throw FileError(error->message);
    }
    return {content, size};
}

void replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;  // The write below fails too, and says why.
    std::filesystem::create_directories(file.parent_path(), ignored);

    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                          G_FILE_SET_CONTENTS_DURABLE);
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents_full(file.c_str(), content.data(), std::ssize(content), flags, 0666,
                                  &error)) {
        throw FileError(error->message);
    }
}

}  // namespace platform
