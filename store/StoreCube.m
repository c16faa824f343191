% STORECUBE  Write a 3-D scalar volume to a file.
%
%   StoreCube(A, path)
%   StoreCube(A, path, info)
%
%   The first of these texts that occurs anywhere in PATH picks the format:
%     .vtk         VTK legacy; also for a path with none of these texts
%     .mhd, .mha   MetaImage: always the pair name.mhd and name.raw
%     .nii         NIfTI-1, uncompressed and without the origin
%
%   A is a real, full array of two or three dimensions and of class uint8,
%   int8, uint16, int16, uint32, int32, single or double. A(y+1, x+1, z+1)
%   becomes the file's voxel (x, y, z).
%
%   INFO may have the double fields spacing_x, spacing_y, spacing_z (default 1)
%   and origin_x, origin_y, origin_z (default 0), where x, y and z are the
%   dimensions 1, 2 and 3 of A.
%
%   A write that fails raises the error "Could not write file". An int64 or
%   uint64 array only prints a message. A logical, character or complex array,
%   or a PATH that is no character array, is silently not written.
%
%   See also FetchCube.
