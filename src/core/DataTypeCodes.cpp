#include "core/DataTypeCodes.h"

int mapDataTypeOnLoad(int code, int currentFormatProject)
{
    if (currentFormatProject == 0 && code == 2)
        return 3;
    return code;
}

int mapDataTypeOnExport(int code, int currentFormatProject)
{
    // The panel numbers DPT 7 before DPT 6; the property panel the other way round.
    if (currentFormatProject != 0) {
        if (code == 2)
            return 3;
        if (code == 3)
            return 2;
    }
    return code;
}
