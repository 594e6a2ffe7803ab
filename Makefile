# The project's commands: `make run`, `make test`, `make bench`, `make debug`.
# BUILD_TYPE=Debug gives an unoptimised build in its own folder.
BUILD_TYPE ?= RelWithDebInfo
ifeq ($(BUILD_TYPE),RelWithDebInfo)
BUILD ?= build
else
BUILD ?= build-$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
endif
JOBS ?= $(shell nproc)
# What `make run` starts: the server, the database tool, the client and the launcher.
PROGRAMS = ServerKovraEmpresarial kovra-dbadmin KovraEmpresarial KovraStart

.PHONY: all deps configure build programs test run bench debug clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: programs
	scripts/run $(BUILD)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target bench

debug:
	$(MAKE) build BUILD_TYPE=Debug

clean:
	rm -rf $(BUILD)
