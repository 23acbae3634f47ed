#!/usr/bin/env bash
# Writes index.html in the pages folder FOLDER: a link to each page beside it.
set -euo pipefail
folder=$1
{
  echo '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Vantrel</title>'
  echo '<link rel="icon" href="data:,"></head><body><h1>Vantrel</h1><ul>'
  for page in "$folder"/*.html; do
    name=$(basename "$page" .html)
    [ "$name" = index ] || echo "<li><a href=\"$name.html\">$name</a></li>"
  done
  echo '</ul></body></html>'
} >"$folder/index.html"
