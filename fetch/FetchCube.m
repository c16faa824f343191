% FETCHCUBE  Read a 3-D scalar volume from a file.
%
%   [A, info] = FetchCube(path)
%
%   The first of these texts that occurs anywhere in PATH picks the format:
%     .vtk         VTK legacy, binary structured points
%     .mhd, .mha   MetaImage header with a separate, uncompressed data file
%     .nii         NIfTI-1, little-endian and uncompressed
%     .dcm         DICOM, one file with one sample per pixel
%
%   A has the class that the file stores (uint8, int8, uint16, int16, uint32,
%   int32, single or double) and its values, without rescaling. The file's
%   voxel (x, y, z) is A(y+1, x+1, z+1).
%
%   INFO has the fields spacing_x, spacing_y, spacing_z, origin_x, origin_y
%   and origin_z, where x, y and z are the dimensions 1, 2 and 3 of A.
%
%   A file that cannot be read raises the error "Could not load file".
%   Any argument list but one character array returns nothing.
%
%   See also StoreCube.
