# Each target installs the Debian packages that it lacks. CMake does the building.
.PHONY: all demo test test-windows bench fuzz lint clean tools gdcm
.NOTPARALLEL:

FUZZ_SECONDS := 60

INSTALL := scripts/install-packages
CONFIGURE := cmake --log-level=WARNING --preset
CTEST := ctest --output-on-failure --no-tests=error --timeout 300 --parallel $(shell nproc) --test-dir
OCTAVE := octave-cli --norc --no-history --path $(CURDIR)/build/octave
SOURCES = $(shell find volume formats readers fetch store tests -name '*.h' -o -name '*.cpp')

all: gdcm
	@$(INSTALL) octave octave-dev
	$(CONFIGURE) release
	cmake --build build

demo: all
	$(OCTAVE) examples/demo.m

test: all
	@$(INSTALL) libgtest-dev python3-nibabel python3-vtk9
	$(CONFIGURE) sanitized
	cmake --build build/sanitized
	$(CTEST) build/sanitized
	$(CTEST) build

test-windows: tools
	@$(INSTALL) g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64
	@scripts/build-gdcm windows
	$(CONFIGURE) windows
	cmake --build build/windows
	scripts/with-wine $(CTEST) build/windows

bench: all
	$(OCTAVE) bench/bench.m

fuzz: all
	@$(INSTALL) clang libclang-rt-14-dev libgtest-dev
	$(CONFIGURE) fuzz
	cmake --build build/fuzz --target fuzz_readers
	mkdir -p build/fuzz/corpus
	cd build/fuzz/corpus && $(OCTAVE) $(CURDIR)/tests/fuzz/seeds.m
	cd build/fuzz && tests/fuzz_readers -max_total_time=$(FUZZ_SECONDS) -timeout=5 corpus

lint: gdcm
	@$(INSTALL) clang-format clang-tidy libgtest-dev
	clang-format --dry-run --Werror $(SOURCES)
	$(CONFIGURE) sanitized
	echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $$(nproc) clang-tidy --quiet -p build/sanitized

clean:
	rm -rf build

tools:
	@$(INSTALL) g++ cmake ninja-build dpkg-dev pkg-config

gdcm: tools
	@$(INSTALL) libcharls-dev libexpat1-dev libopenjp2-7-dev zlib1g-dev
	@scripts/build-gdcm linux
