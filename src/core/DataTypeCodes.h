#pragma once

// Data-type code maps between the property panel's order (0 DPT 1, 1 DPT 5,
// 2 DPT 6, 3 DPT 7, 4 DPT 8, 5 DPT 9) and the files'.
int mapDataTypeOnLoad(int code, int currentFormatProject);
int mapDataTypeOnExport(int code, int currentFormatProject);
