/*
 * Runs a MEX module against imitations of the mx and mex functions that it calls, and checks its
 * bookkeeping. host::call loads the library, passes the inputs to its mexFunction and gathers the
 * printed text, the error and the outputs into an Outcome. What the module creates meanwhile is
 * recorded in `current`, and leaves that record through mxFree, mxSetField or an output slot.
 * Whatever is still there at the end causes a complaint. As `current` is a single global, calls
 * must not overlap or nest.
 */
#include "Host.h"

#include "Library.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// Carries a module's own error from mexErrMsgTxt to host::call. It is no std::exception, so a
// complaint from require is not mistaken for it and passes host::call uncaught.
struct Raised {
    std::string message;
};

// What the running call has printed, and what it has been given and not yet handed back.
struct {
    std::string printed;
    // Lists, because their elements stay in place when others come or go, and the module holds
    // pointers to them.
    std::list<std::string> texts;
    std::list<mxArray> arrays;
} current;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::logic_error(complaint);
}

mxArray* lend(mxArray array) {
    return &current.arrays.emplace_back(std::move(array));
}

// Copies the array before its entry is removed, since that destroys the original. The entry is
// found by address, so another array of equal content stays.
mxArray takeBack(const mxArray* array) {
    mxArray value = *array;
    current.arrays.remove_if([&](const mxArray& lent) { return &lent == array; });
    return value;
}

// From mxINT8_CLASS on, the ids come in pairs of signed and unsigned with doubling width:
// mxUINT16_CLASS is 11, (11 - 8) / 2 is 1, and 1 << 1 gives 2 bytes.
std::size_t widthOf(mxClassID classId) {
    if (classId >= mxINT8_CLASS)
        return 1U << (classId - mxINT8_CLASS) / 2;
    return classId == mxSINGLE_CLASS ? sizeof(float) : sizeof(double);
}

} // namespace

mxArray host::array(mxClassID classId, std::vector<mwSize> dims, const std::string& bytes) {
    return {classId, std::move(dims), {bytes.begin(), bytes.end()}};
}

// The string serves as a byte buffer. Its length is given, or it would end at the first zero byte,
// and 1.0 has six of them.
mxArray host::scalar(double value) {
    return array(mxDOUBLE_CLASS, {1, 1}, {reinterpret_cast<const char*>(&value), sizeof value});
}

mxArray host::text(const std::string& characters) {
    return array(mxCHAR_CLASS, {1, static_cast<mwSize>(characters.size())}, characters);
}

// Names and values belong together by position, which mxGetField relies on.
mxArray host::structOf(std::vector<std::string> names, std::vector<mxArray> values) {
    mxArray result = array(mxSTRUCT_CLASS, {1, 1});
    result.fieldNames = std::move(names);
    result.fields = std::move(values);
    return result;
}

std::string host::bytesOf(const mxArray& array) {
    return {array.bytes.begin(), array.bytes.end()};
}

std::vector<double> host::valuesOf(const mxArray& array) {
    std::vector<double> values(array.fields.size());
    std::transform(array.fields.begin(), array.fields.end(), values.begin(),
                   [](const mxArray& field) { return *mxGetPr(&field); });
    return values;
}

// There is a slot even for an outputCount of 0, since a MEX function may fill its first output
// unasked. The checks come after the outputs are taken back, so that what is still recorded then
// has no owner.
host::Outcome host::call(const std::string& module, int outputCount,
                         const std::vector<mxArray>& inputs) {
    // Both have their exact size, so that AddressSanitizer sees any step beyond them.
    std::vector<mxArray*> slots(std::max(outputCount, 1));
    std::vector<const mxArray*> arguments(inputs.size());
    std::transform(inputs.begin(), inputs.end(), arguments.begin(), [](auto& a) { return &a; });

    const std::string path = MODULE_DIRECTORY "/" + module + MODULE_SUFFIX;
    const auto library = openLibrary(path);
    require(library, "the module does not load");
    const auto entry = reinterpret_cast<decltype(&mexFunction)>(findSymbol(library, "mexFunction"));

    Outcome outcome;
    // Drops what an earlier call left behind, as one that ended in a complaint may have done.
    current = {};
    try {
        entry(outputCount, slots.data(), static_cast<int>(arguments.size()), arguments.data());
    } catch (const Raised& raised) {
        // The outputs are still gathered after an error, and the checks below still apply.
        outcome.error = raised.message;
    }
    // The outputs can be read after this, because their memory belongs to the host and not to the
    // module.
    closeLibrary(library);

    outcome.printed = current.printed;
    // Null slots are skipped, so there may be fewer outputs than outputCount.
    for (const mxArray* slot : slots)
        if (slot)
            outcome.outputs.push_back(takeBack(slot));
    require(!isLoaded(path), "the module does not unload");
    require(current.texts.empty(), "a text was never freed");
    require(current.arrays.empty(), "an array was made for nothing");
    return outcome;
}

// The text is recorded as it is, without formatting of percent signs.
int mexPrintf(const char* message) {
    current.printed += message;
    return static_cast<int>(std::strlen(message));
}

void mexErrMsgTxt(const char* message) {
    throw Raised{message};
}

// The pointer leads into the recorded string, which also supplies the closing zero. It holds until
// mxFree.
char* mxArrayToString(const mxArray* array) {
    if (array->classId != mxCHAR_CLASS)
        return nullptr;
    return current.texts.emplace_back(array->bytes.begin(), array->bytes.end()).data();
}

// Finds the text by the address of its first character. A null pointer matches none and raises the
// complaint.
void mxFree(void* text) {
    const auto lent = std::find_if(current.texts.begin(), current.texts.end(),
                                   [&](std::string& t) { return t.data() == text; });
    require(lent != current.texts.end(), "mxFree of something that the host did not give");
    current.texts.erase(lent);
}

// The product starts from the element width, so 2 x 3 of mxINT16_CLASS makes 2 * 2 * 3 = 12 bytes,
// all zero. The complexity only sets a flag; no imaginary part is stored.
mxArray* mxCreateNumericArray(mwSize dimCount, const mwSize* dims, mxClassID classId,
                              mxComplexity complexity) {
    const auto size = std::accumulate(dims, dims + dimCount, widthOf(classId), std::multiplies());
    return lend({classId, {dims, dims + dimCount}, std::vector<char>(size), complexity != mxREAL});
}

mxArray* mxCreateDoubleScalar(double value) {
    return lend(host::scalar(value));
}

// Until mxSetField fills them, the fields are default arrays without dimensions or data.
mxArray* mxCreateStructMatrix(mwSize rows, mwSize columns, int fieldCount, const char** names) {
    mxArray result = host::structOf({names, names + fieldCount}, std::vector<mxArray>(fieldCount));
    result.dims = {rows, columns};
    return lend(result);
}

// The struct takes over the value: its entry leaves the record, and the module's pointer to it
// must not be used again.
void mxSetField(mxArray* array, mwIndex element, const char* name, mxArray* value) {
    mxArray* field = mxGetField(array, element, name);
    require(field, "no such field");
    *field = takeBack(value);
}

// Gives null for an unknown name, which mxSetField turns into a complaint.
mxArray* mxGetField(const mxArray* array, mwIndex element, const char* name) {
    require(mxIsStruct(array) && !mxIsEmpty(array) && element == 0, "no such struct element");
    for (std::size_t i = 0; i < array->fields.size(); ++i)
        if (array->fieldNames[i] == name)
            return const_cast<mxArray*>(&array->fields[i]);
    return nullptr;
}

void* mxGetData(const mxArray* array) {
    return const_cast<char*>(array->bytes.data());
}

double* mxGetPr(const mxArray* array) {
    return static_cast<double*>(mxGetData(array));
}

mwSize mxGetNumberOfDimensions(const mxArray* array) {
    return static_cast<mwSize>(array->dims.size());
}

const mwSize* mxGetDimensions(const mxArray* array) {
    return array->dims.data();
}

// One zero dimension is enough. An array without dimensions does not count as empty.
bool mxIsEmpty(const mxArray* array) {
    return std::count(array->dims.begin(), array->dims.end(), 0) > 0;
}

// clang-format off
bool mxIsSparse(const mxArray* array) { return array->sparse; }
bool mxIsComplex(const mxArray* array) { return array->complex; }
// Relies on the order of mxClassID, where struct, logical and char come before double.
bool mxIsNumeric(const mxArray* array) { return array->classId >= mxDOUBLE_CLASS; }
bool mxIsStruct(const mxArray* array) { return array->classId == mxSTRUCT_CLASS; }
bool mxIsDouble(const mxArray* array) { return array->classId == mxDOUBLE_CLASS; }
bool mxIsSingle(const mxArray* array) { return array->classId == mxSINGLE_CLASS; }
bool mxIsInt8(const mxArray* array) { return array->classId == mxINT8_CLASS; }
bool mxIsUint8(const mxArray* array) { return array->classId == mxUINT8_CLASS; }
bool mxIsInt16(const mxArray* array) { return array->classId == mxINT16_CLASS; }
bool mxIsUint16(const mxArray* array) { return array->classId == mxUINT16_CLASS; }
bool mxIsInt32(const mxArray* array) { return array->classId == mxINT32_CLASS; }
bool mxIsUint32(const mxArray* array) { return array->classId == mxUINT32_CLASS; }
// clang-format on
