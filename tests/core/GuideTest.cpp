// The guide (docs/napoveda.html), which the window and the page show: its table of keys has a
// row for every key that the program's key table takes, and none for a key it does not.
#include "Input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Guide() {
    std::ifstream file(PARABOLA_GUIDE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Guide, ItsTableOfKeysHasARowForEveryKey) {
    const std::string guide = Guide();
    ASSERT_NE(guide.find("</html>"), std::string::npos) << "the guide is missing or cut short";
    const std::size_t table = guide.find("<table id=\"keys\">");
    ASSERT_NE(table, std::string::npos);
    const std::string rows = guide.substr(table, guide.find("</table>", table) - table);
    std::set<std::string> listed;
    const std::regex key("<tr data-key=\"([A-Za-z0-9]+)\">");
    for (auto row = std::sregex_iterator(rows.begin(), rows.end(), key);
         row != std::sregex_iterator(); ++row) {
        EXPECT_TRUE(listed.insert((*row)[1]).second) << "two rows for " << (*row)[1];
    }
    std::set<std::string> taken(std::next(std::begin(Input::KeyNames)), std::end(Input::KeyNames));
    EXPECT_EQ(listed, taken);
}

} // namespace
