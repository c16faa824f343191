% Writes a tiny VTK file by hand and fetches it.
path = [tempname() '.vtk'];
file = fopen(path, 'w', 'ieee-be');
fprintf(file, '# vtk\nBINARY\nDIMENSIONS 3 2 1\nSPACING 1 2 3\nSCALARS a short\nLOOKUP_TABLE default\n');
fwrite(file, 1:6, 'int16');
fclose(file);
[A, info] = FetchCube(path)
delete(path);
