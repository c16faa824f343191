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

  % Octave keeps some of these in a compact form of their own.
  for B = {1:5, eye(3), eye(3)(:, [2 3 1]), 7, zeros(0, 3, 2), zeros(2^30, 2^30, 0), ...
           single(rand(3, 4, 2))}
    StoreCube(B{1}, 'b.mhd');
    assert(FetchCube('b.mhd'), full(B{1}));
  end

  for info = {struct('spacing_x', {}), struct('spacing_x', []), struct('spacing_x', sparse(0))}
    StoreCube(A, 'b.vtk', info{1});
    [~, fetched] = FetchCube('b.vtk');
    assert(fetched.spacing_x, 1);
  end

  for B = {speye(2), ones(1, 1, 1, 2), zeros(2^31, 0), zeros(2^32 + 1, 0)}
    fail('StoreCube(B{1}, ''a.vtk'')', 'Could not write file');
  end
  assert(evalc('StoreCube(int64(1), ''a.vtk'')'), sprintf('ERROR:Unsupported voxel type\n'));
  assert(evalc('StoreCube(true(2), ''a.vtk''); StoreCube(1i, ''a.vtk''); StoreCube(1, 2)'), '');

  assert(any(strfind(evalc('help FetchCube'), 'FetchCube(path)')));
  assert(any(strfind(evalc('help StoreCube'), 'StoreCube(A, path)')));

  clear FetchCube StoreCube
  assert(FetchCube('a.vtk'), A);
unwind_protect_cleanup
  cd(home);
  confirm_recursive_rmdir(false);
  rmdir(scratch, 's');
end_unwind_protect
