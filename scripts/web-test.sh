#!/usr/bin/env bash
# The browser tests: builds the web version (scripts/web.sh --build, over build/'s resources), installs the
# test driver from the npm registry by its lockfile (puppeteer-core, which downloads no browser) and runs
# the checks in Debian's chromium, headless, in a phone and a tablet viewport (web/test/browser.mjs).
# TAMSEL_WEB_TESTS=REGEX runs only the checks whose names match.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh --build
if [ ! -d web/test/node_modules/puppeteer-core ] || [ web/test/package-lock.json -nt web/test/node_modules ]; then
  (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
node web/test/browser.mjs build-web build/tamsel
