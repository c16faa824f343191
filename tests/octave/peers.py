"""VTK and nibabel read what StoreCube writes, and FetchCube reads what they write.

The arguments are the command that runs Octave with the modules on its path.
"""

import os
import subprocess
import sys
import tempfile

import nibabel
import numpy
from vtkmodules.util import numpy_support
from vtkmodules.vtkCommonCore import VTK_CHAR
from vtkmodules.vtkCommonDataModel import vtkImageData
from vtkmodules.vtkIOImage import vtkMetaImageReader, vtkMetaImageWriter
from vtkmodules.vtkIOLegacy import vtkStructuredPointsReader, vtkStructuredPointsWriter

CLASSES = ["uint8", "int8", "uint16", "int16", "uint32", "int32", "single", "double"]

# On the file's axes. Voxels are indexed [x, y, z].
DIMS, SPACING, ORIGIN = (4, 3, 2), (0.5, 1.25, 3), (-10, 20.5, 30)


def sample(dtype):
    limits = numpy.iinfo(dtype) if dtype.kind in "iu" else numpy.finfo("single")
    return numpy.linspace(float(limits.min), float(limits.max), 24).astype(dtype).reshape(DIMS)


def vtk_read(reader, path):
    reader.SetFileName(path)
    reader.Update()
    image = reader.GetOutput()
    voxels = numpy_support.vtk_to_numpy(image.GetPointData().GetScalars())
    return voxels.reshape(image.GetDimensions(), order="F"), image.GetSpacing(), image.GetOrigin()


def vtk_write(writer, path, voxels):
    image = vtkImageData()
    image.SetDimensions(DIMS)
    image.SetSpacing(SPACING)
    image.SetOrigin(ORIGIN)
    # VTK has two signed bytes, and only this one is "char" in a legacy file.
    kind = VTK_CHAR if voxels.dtype == "int8" else None
    scalars = numpy_support.numpy_to_vtk(voxels.ravel(order="F"), deep=True, array_type=kind)
    image.GetPointData().SetScalars(scalars)
    writer.SetInputData(image)
    writer.SetFileName(path)
    writer.Write()


def write_vtk(path, voxels):
    writer = vtkStructuredPointsWriter()
    writer.SetFileTypeToBinary()
    vtk_write(writer, path, voxels)


def write_metaimage(path, voxels, compressed=False):
    writer = vtkMetaImageWriter()
    writer.SetCompression(compressed)
    vtk_write(writer, path, voxels)


def read_nifti(path):
    image = nibabel.load(path)
    return numpy.asarray(image.dataobj), image.header.get_zooms(), (0, 0, 0)


def write_nifti(path, voxels):
    nibabel.Nifti1Image(voxels, numpy.diag(SPACING + (1,))).to_filename(path)


# extension, the peer's reader, the peer's writer, the origin that the format keeps
FORMATS = [
    ("vtk", lambda path: vtk_read(vtkStructuredPointsReader(), path), write_vtk, ORIGIN),
    ("mhd", lambda path: vtk_read(vtkMetaImageReader(), path), write_metaimage, ORIGIN),
    ("nii", read_nifti, write_nifti, (0, 0, 0)),
]


def octave(script):
    subprocess.run(sys.argv[1:] + ["--eval", script], check=True)


def octave_array(voxels, class_name):
    pages = (";".join(" ".join(map(repr, row)) for row in page) for page in voxels.T.tolist())
    return f"{class_name}(cat(3, [{'], ['.join(pages)}]))"


def octave_info(origin):
    fields = (
        f"'{name}_{axis}', {values[index]}"
        for name, values in [("spacing", SPACING), ("origin", origin)]
        for axis, index in [("x", 1), ("y", 0), ("z", 2)]
    )
    return f"struct({', '.join(fields)})"


def refused(path):
    return f"fail('FetchCube(''{path}'')', 'Could not load file');"


def check(class_name, extension, read, write, origin):
    print(class_name, extension, flush=True)
    voxels = sample(numpy.dtype(class_name))
    ours, theirs = f"ours.{extension}", f"theirs.{extension}"

    write(theirs, voxels)
    fetch = f"[B, info] = FetchCube('{theirs}'); assert(B, A); assert(info, {octave_info(origin)});"
    if (class_name, extension) == ("uint8", "vtk"):  # VTK writes these as COLOR_SCALARS
        fetch = refused(theirs)
    store = f"StoreCube(A, '{ours}', {octave_info(ORIGIN)});"
    octave(f"A = {octave_array(voxels, class_name)}; {store} {fetch}")

    got, *geometry = read(ours)
    assert got.dtype == voxels.dtype and numpy.array_equal(got, voxels), got
    assert geometry == [SPACING, origin], geometry


with tempfile.TemporaryDirectory() as scratch:
    os.chdir(scratch)
    for name in CLASSES:
        for row in FORMATS:
            check(name, *row)
    write_metaimage("packed.mhd", sample(numpy.dtype("uint8")), compressed=True)
    octave(refused("packed.mhd"))
