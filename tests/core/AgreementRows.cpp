// Prints the rows of every column 0..456 for random entries, one entry a line, between a
// first line with their count and a last line that says the rows are complete
// (agreement_rows [COUNT]):
//   rows COUNT
//   A B_TEXT C SCALE B_BITS ROW0 ... ROW456
//   end
// B_BITS is the converted b's sign-and-exponent word and significand in hexadecimal; a row that
// faults is printed as F and the fault kind's number. The agreement test compares these with the
// other arithmetic.
#include "AgreementRows.h"
#include "AgreementEntries.h"
#include "Curve.h"
#include "Entry.h"
#include "FloatFault.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 400; // the first COUNT entries
    if (count <= 0) {
        std::fprintf(stderr, "agreement_rows: the count must be a positive number\n");
        return 64;
    }
    std::printf("rows %d\n", count);
    for (const EntryTexts& texts : AgreementEntries(count)) {
        PlotState state;
        if (ReadEntries(texts, state)) {
            std::fprintf(stderr, "agreement_rows: entry %s %s %s %s is malformed\n",
                         texts.a.c_str(), texts.b.c_str(), texts.c.c_str(), texts.scale.c_str());
            return 1;
        }
        std::printf("%s %s %s %s %s", texts.a.c_str(), texts.b.c_str(), texts.c.c_str(),
                    texts.scale.c_str(), BitsText(state.B).c_str());
        for (std::int32_t column = 0; column < Geometry::PlotRight; ++column) {
            try {
                std::printf(" %d", YAxis(state, column));
            } catch (const FloatFault& fault) {
                std::printf(" F%d", static_cast<int>(fault.kind()));
            }
        }
        std::printf("\n");
    }
    std::printf("end\n");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
