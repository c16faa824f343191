% Writes a sound file of each format and type to the working directory, for the fuzzer to start from.
for type = {'uint8', 'int8', 'uint16', 'int16', 'uint32', 'int32', 'single', 'double'}
  for extension = {'vtk', 'mhd', 'nii'}
    StoreCube(cast(magic(4)(:, :, [1 1]), type{1}), ['a.' extension{1}]);
    rename(['a.' extension{1}], [type{1} '.' extension{1}]);
  end
end
