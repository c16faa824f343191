/*
 * Checks how a path is split into directories, name and extension and joined again, and how
 * splitString cuts text at a set of separator characters. The joined text may differ from the
 * input, since it uses backslashes throughout.
 */
#include "store/FilePath.h"

#include <gtest/gtest.h>

namespace voxmora {

using Texts = std::vector<std::string>;

TEST(FilePath, SplitsAtBothSeparatorsAndJoinsWithBackslashes) {
    struct Case {
        std::string path;
        Texts directories;
        std::string name, extension, joined;
    };
    // Repeated separators collapse inside a path but are kept at its start, where two of them
    // introduce a server. Only the last dot starts the extension. Joining adds the dot even
    // without an extension, so "/a.b/vol" ends in "vol.".
    for (const Case& c : std::vector<Case>{
             {R"(C:/out\\sub/vol.mha)",
              {"C:", "out", "sub"},
              "vol",
              "mha",
              R"(C:\out\sub\vol.mha)"},
             {R"(\\server\vol.mhd)", {"", "", "server"}, "vol", "mhd", R"(\\server\vol.mhd)"},
             {"/a.b/vol", {"", "a.b"}, "vol", "", R"(\a.b\vol.)"},
             {"C:head.ct.mhd", {}, "C:head.ct", "mhd", "C:head.ct.mhd"},
             {".mhd", {}, "", "mhd", ".mhd"},
             {R"(a.mhd\)", {"a.mhd", ""}, "", "", R"(a.mhd\\.)"},
         }) {
        const FilePath path(c.path);
        EXPECT_EQ(std::tie(path.directories, path.name, path.extension),
                  std::tie(c.directories, c.name, c.extension));
        EXPECT_EQ(path.toString(), c.joined);
    }
}

TEST(SplitString, KeepsNoEmptyPieceButTheLast) {
    // Empty pieces at the start and in the middle vanish, but text ending in a separator yields a
    // final empty piece.
    EXPECT_EQ(splitString(",a,;b,", ",;"), (Texts{"a", "b", ""}));
    EXPECT_EQ(splitString(",,", ","), Texts{""});
    EXPECT_EQ(splitString("a,b", ""), Texts{"a,b"});
}

} // namespace voxmora
