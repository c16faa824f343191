# Each target installs the Debian packages that it lacks. CMake does the building.
.PHONY: all demo test bench lint clean gdcm
.NOTPARALLEL:

INSTALL := scripts/install-packages
OCTAVE := octave-cli --norc --no-history --path build/octave
CTEST := ctest --output-on-failure --no-tests=error --timeout 300 --parallel $(shell nproc) --test-dir
CONFIGURE := cmake --log-level=WARNING --preset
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

bench: all
	$(OCTAVE) bench/bench.m

lint: gdcm
	@$(INSTALL) clang-format clang-tidy libgtest-dev
	clang-format --dry-run --Werror $(SOURCES)
	$(CONFIGURE) sanitized
	printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $$(nproc) clang-tidy --quiet -p build/sanitized

clean:
	rm -rf build

gdcm:
	@$(INSTALL) g++ cmake ninja-build dpkg-dev pkg-config \
	    libcharls-dev libexpat1-dev libopenjp2-7-dev zlib1g-dev
	@scripts/build-gdcm linux
