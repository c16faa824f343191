// The stand-in host as the tests see it: arrays as plain values, and calls into a real module.
#pragma once

#include "mex.h"

#include <string>
#include <vector>

struct mxArray {
    mxClassID classId = mxDOUBLE_CLASS;
    std::vector<mwSize> dims;
    std::vector<char> bytes = {};
    bool complex = false;
    bool sparse = false;
    std::vector<std::string> fieldNames = {};
    std::vector<mxArray> fields = {}; // of a struct's first element
};

namespace host {

mxArray array(mxClassID classId, std::vector<mwSize> dims, const std::string& bytes = "");
mxArray scalar(double value);
mxArray text(const std::string& characters);
mxArray structOf(std::vector<std::string> names, std::vector<mxArray> values);

std::string bytesOf(const mxArray& array);

// The values of a struct whose fields are double scalars.
std::vector<double> valuesOf(const mxArray& array);

struct Outcome {
    std::vector<mxArray> outputs;
    std::string printed;
    std::string error;
};

// Loads the module, calls it once and unloads it. Throws if the module stays in memory, leaves a
// text unfreed, or makes an array that it does not hand over.
Outcome call(const std::string& module, int outputCount, const std::vector<mxArray>& inputs);

} // namespace host
