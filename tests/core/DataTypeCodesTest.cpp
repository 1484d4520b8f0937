#include "core/DataTypeCodes.h"

#include <gtest/gtest.h>

TEST(DataTypeMap, SwapsSixAndSevenOnlyWhereTheFormatSays)
{
    for (int code = 0; code <= 5; ++code) {
        EXPECT_EQ(mapDataTypeOnLoad(code, 0), code == 2 ? 3 : code) << code;
        EXPECT_EQ(mapDataTypeOnLoad(code, 1), code) << code;
        EXPECT_EQ(mapDataTypeOnExport(code, 0), code) << code;
        EXPECT_EQ(mapDataTypeOnExport(code, 1), code == 2 ? 3 : code == 3 ? 2 : code) << code;
    }
}
