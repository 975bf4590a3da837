#!/usr/bin/env bash
# Prints the sample layout through a real CUPS queue and checks the page that comes back: a
# cups-pdf queue writes each job as a PDF file, which pdfinfo then reads. Not part of CI (it needs a
# running CUPS); install what it needs with `QV_WITH_CUPS=1 scripts/setup.sh`.
#   scripts/print-check.sh [queue] [folder the queue writes into]
set -euo pipefail
cd "$(dirname "$0")/.."

queue=${1:-PDF}
output=${2:-$HOME/PDF}
if ! command -v lpstat >/dev/null; then
    echo "print-check: CUPS is not installed (QV_WITH_CUPS=1 scripts/setup.sh)" >&2
    exit 2
fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then
    echo "print-check: no queue \"$queue\"; a cups-pdf queue is made with:" >&2
    echo "  sudo lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E" >&2
    exit 2
fi
mkdir -p "$output"
cmake --build build --target test_Paginor
QV_PRINT_QUEUE=$queue QV_PRINT_OUTPUT=$output QT_QPA_PLATFORM=offscreen \
    build/bin/test_Paginor --gtest_filter='MainWindowPrint.ANamedQueuePrintsTheLayoutAsOneA4Page'
