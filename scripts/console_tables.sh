#!/usr/bin/env bash
# Write the console tables the library is tested against (tests/api/fixtures/console_tables):
# the calculator's tabulation files of the library-against-console runs and h2oprops' answers,
# from the programs of a build.  Run after a change that moves the programs' goldens on purpose,
# and commit the fixtures with it.
#   scripts/console_tables.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
cmake --build "$build" --target test_api veltraq kelvaconv h2oprops default_database -j4
VELTRAQ_WRITE_CONSOLE_TABLES=1 "$build/tests/api/test_api" --gtest_filter='LibraryAgainstConsoleTables*'
git status --short tests/api/fixtures/console_tables
