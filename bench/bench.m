% Times both modules against what a user would write by hand, turn and turn about.
% Prints the medians of the time ratios, and a load's peak memory over the volume's bytes.
1;

% The voxels are the last bytes of each format's data file.
function A = fetch_by_hand(path, order, dims, type)
  file = fopen(path, 'r', order);
  fseek(file, -prod(dims) * sizeof(zeros(1, type)), 'eof');
  A = permute(reshape(fread(file, prod(dims), ['*' type]), dims([2 1 3])), [2 1 3]);
  fclose(file);
end

% Without a header, which is in its favour.
function store_by_hand(A, path, order)
  file = fopen(path, 'w', order);
  fwrite(file, permute(A, [2 1 3]), class(A));
  fclose(file);
end

function seconds = timed(action)
  start = tic();
  action();
  seconds = toc(start);
end

% They take turns at going first: each leaves memory and caches in a state that the other inherits.
function ratio = median_ratio(ours, by_hand, prepare)
  actions = {ours, by_hand};
  seconds = zeros(10, 2);
  for k = 1:rows(seconds)
    prepare();
    for which = circshift([1 2], k)
      seconds(k, which) = timed(actions{which});
    end
  end
  ratio = median(seconds(:, 1) ./ seconds(:, 2));
end

function bytes = memory_status(name)
  bytes = 1024 * sscanf(regexp(fileread('/proc/self/status'), ['(?<=' name ':).*'], ...
                               'match', 'once'), '%f', 1);
end

function bytes = peak_of(action)
  file = fopen('/proc/self/clear_refs', 'w');
  fputs(file, '5');  % forgets the peak so far
  fclose(file);
  before = memory_status('VmRSS');
  action();
  bytes = memory_status('VmHWM') - before;
end

dims = [512 512 256];
formats = {'NIfTI-1',   'a.nii', 'a.nii', 'ieee-le'
           'VTK',       'a.vtk', 'a.vtk', 'ieee-be'
           'MetaImage', 'a.mhd', 'a.raw', 'ieee-le'};
folder = tempname();
mkdir(folder);
unwind_protect
  printf('| class  | format    | FetchCube / by hand | StoreCube / by hand | peak of a load |\n');
  printf('|--------|-----------|--------------------:|--------------------:|---------------:|\n');
  for type = {'uint8', 'int16', 'single'}
    A = cast(255 * rand(dims, 'single'), type{1});
    for row = formats'
      [format, path, data, order] = row{:};
      files = fullfile(folder, {path, data, 'plain'});
      [path, data, plain] = files{:};
      fetch = @() FetchCube(path);
      by_hand = @(file) fetch_by_hand(file, order, dims, type{1});
      % Into an empty folder, since truncating the last round's files would be timed too.
      storing = median_ratio(@() StoreCube(A, path), @() store_by_hand(A, plain, order), ...
                             @() cellfun(@delete, glob(fullfile(folder, '*'))));
      fetching = median_ratio(fetch, @() by_hand(data), @() []);
      assert(isequal(A, fetch(), by_hand(data), by_hand(plain)));
      printf('| %-6s | %-9s | %19.2f | %19.2f | %14.2f |\n', type{1}, format, fetching, storing, ...
             peak_of(fetch) / sizeof(A));
    end
  end
unwind_protect_cleanup
  confirm_recursive_rmdir(false);
  rmdir(folder, 's');
end_unwind_protect
