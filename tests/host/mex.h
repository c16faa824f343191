// The stand-in host's MEX interface: only what the modules call, with 32-bit sizes.
#pragma once

#include <cstdint>

// Modules see only this declaration, so they must reach an array's content through the functions
// below.
struct mxArray;
using mwSize = std::int32_t;
using mwIndex = std::int32_t;

// The host calculates with these values: widthOf needs the integer classes last, in pairs of
// signed and unsigned by rising width, and mxIsNumeric needs struct, logical and char before
// mxDOUBLE_CLASS.
enum mxClassID {
    mxSTRUCT_CLASS = 2,
    mxLOGICAL_CLASS,
    mxCHAR_CLASS,
    mxDOUBLE_CLASS = 6,
    mxSINGLE_CLASS,
    mxINT8_CLASS,
    mxUINT8_CLASS,
    mxINT16_CLASS,
    mxUINT16_CLASS,
    mxINT32_CLASS,
    mxUINT32_CLASS,
    mxINT64_CLASS,
    mxUINT64_CLASS,
};
enum mxComplexity { mxREAL, mxCOMPLEX };

extern "C" {

// Defined by the module, not by the host. C linkage keeps the name plain, so that host::call can
// look it up as "mexFunction".
void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray** prhs);

int mexPrintf(const char* message);
void mexErrMsgTxt(const char* message);

// Gives null for an array that is not of characters. Any other result must go to mxFree.
char* mxArrayToString(const mxArray* array);
void mxFree(void* text);

mxArray* mxCreateNumericArray(mwSize dimCount, const mwSize* dims, mxClassID classId,
                              mxComplexity complexity);
mxArray* mxCreateDoubleScalar(double value);
mxArray* mxCreateStructMatrix(mwSize rows, mwSize columns, int fieldCount, const char** names);
void mxSetField(mxArray* array, mwIndex element, const char* name, mxArray* value);

void* mxGetData(const mxArray* array);
mxArray* mxGetField(const mxArray* array, mwIndex element, const char* name);
double* mxGetPr(const mxArray* array);
mwSize mxGetNumberOfDimensions(const mxArray* array);
const mwSize* mxGetDimensions(const mxArray* array);

bool mxIsEmpty(const mxArray* array);
bool mxIsSparse(const mxArray* array);
bool mxIsComplex(const mxArray* array);
bool mxIsNumeric(const mxArray* array);
bool mxIsStruct(const mxArray* array);
bool mxIsDouble(const mxArray* array);
bool mxIsSingle(const mxArray* array);
bool mxIsInt8(const mxArray* array);
bool mxIsUint8(const mxArray* array);
bool mxIsInt16(const mxArray* array);
bool mxIsUint16(const mxArray* array);
bool mxIsInt32(const mxArray* array);
bool mxIsUint32(const mxArray* array);
}
