% What only a real host can show: its own arrays, errors, help and unloading.
scratch = tempname();
mkdir(scratch);
home = cd(scratch);
unwind_protect
  % A file made by hand.
  file = fopen('a.vtk', 'w', 'ieee-be');
  fprintf(file, '# vtk\nBINARY\nDIMENSIONS 3 2 1\nSPACING 1 2 3\nORIGIN 4 5 6\n');
  fprintf(file, 'SCALARS a short\nLOOKUP_TABLE default\n');
  fwrite(file, [1 2 3 -4 -5 -6], 'int16');
  fclose(file);
  [A, info] = FetchCube('a.vtk');
  assert(A, int16([1 2 3; -4 -5 -6]));
  assert(info, struct('spacing_x', 2, 'spacing_y', 1, 'spacing_z', 3, ...
                      'origin_x', 5, 'origin_y', 4, 'origin_z', 6));

  copyfile('a.vtk', 'a.dcm');
  fail('FetchCube(''a.dcm'')', 'Could not load file');
  assert(evalc('FetchCube(); FetchCube(1); FetchCube({''a.vtk''})'), '');

  clear FetchCube
  assert(FetchCube('a.vtk'), A);
unwind_protect_cleanup
  cd(home);
  confirm_recursive_rmdir(false);
  rmdir(scratch, 's');
end_unwind_protect
