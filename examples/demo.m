% Makes a volume, stores it in each format, fetches it back and compares.
[column, row, page] = meshgrid(1:64, 1:48, 1:20);
A = int16(1000 - 40 * sqrt((row - 24).^2 + (column - 32).^2 + (page - 10).^2));
info = struct('spacing_x', 0.5, 'spacing_y', 0.75, 'spacing_z', 2.5, ...
              'origin_x', -12, 'origin_y', -24, 'origin_z', 100);

describe = @(V, s) sprintf('%d x %d x %d %s, spacing %g %g %g, origin %g %g %g', ...
                           size(V), class(V), cell2mat(struct2cell(s)));
fprintf('Stored   %s\n\n', describe(A, info));

folder = tempname();
mkdir(folder);
for name = {'ball.vtk', 'ball.mhd', 'ball.nii'}
  file = fullfile(folder, name{1});
  StoreCube(A, file, info);
  [B, fetched] = FetchCube(file);
  assert(isequal(B, A));
  fprintf('%s %s, every voxel equal\n', name{1}, describe(B, fetched));
end
fprintf('\n(NIfTI-1 is written without its origin.)\n');

delete(fullfile(folder, 'ball.*'));
rmdir(folder);
