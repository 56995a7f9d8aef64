#!/usr/bin/env python3
"""Reads a spreadsheet written by the Excel-97 export back, for tst_excel97.

  xls_read.py xlrd FILE
      {"biff": 80, "sheets": [...names], "rows": [[[ctype, value], ...], ...]} read by xlrd
      (ctype 0 empty, 1 text, 2 number, 3 date, 4 boolean, 5 error, 6 blank).
  xls_read.py lo WORKDIR FILE... (LibreOffice's profile and output go to WORKDIR)
      {"files": [{"rows": [[[kind, text], ...], ...]}, ...]}, one entry per FILE in order,
      each converted by LibreOffice to flat ODF (kind "s" text, "n" number with its value as
      LibreOffice writes it, "" empty), all in one LibreOffice start (most of its cost);
      or {"missing": true} when LibreOffice is not installed. A FILE given as texts:PATH is
      converted to CSV instead, its cells' texts only (kind ""; numbers unformatted): a large
      file's flat ODF is fifteen times its size, and writing and parsing it took most of the
      read's time.
Warnings of either reader go to stderr; the test treats any as a failure.
"""
import json
import os
import shutil
import subprocess
import sys


def read_xlrd(path):
    import xlrd

    book = xlrd.open_workbook(path, logfile=sys.stderr)
    sheet = book.sheet_by_index(0)
    rows = [[[c.ctype, c.value] for c in sheet.row(r)] for r in range(sheet.nrows)]
    return {"biff": book.biff_version, "sheets": book.sheet_names(), "rows": rows}


TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"


def paragraph_text(p):
    parts = [p.text or ""]
    for child in p:
        if child.tag == "{%s}s" % TEXT:
            parts.append(" " * int(child.get("{%s}c" % TEXT, "1")))
        elif child.tag == "{%s}tab" % TEXT:
            parts.append("\t")
        elif child.tag == "{%s}line-break" % TEXT:
            parts.append("\n")
        else:
            parts.append(paragraph_text(child))
        parts.append(child.tail or "")
    return "".join(parts)


def parse_fods(path):
    """Rows of the first sheet as [kind, text]: "n" number (office:value), "s" text, "" empty."""
    import xml.etree.ElementTree as ET

    rows, sheets = [], 0
    for event, elem in ET.iterparse(path, events=("start", "end")):
        if event == "start":
            if elem.tag == "{%s}table" % TABLE:
                sheets += 1
            continue
        if elem.tag != "{%s}table-row" % TABLE or sheets != 1:
            continue
        row = []
        for cell in elem:
            if cell.tag not in ("{%s}table-cell" % TABLE, "{%s}covered-table-cell" % TABLE):
                continue
            kind = cell.get("{%s}value-type" % OFFICE, "")
            if kind == "float":
                value = ["n", cell.get("{%s}value" % OFFICE)]
            elif kind == "string":
                value = ["s", "\n".join(paragraph_text(p) for p in cell if p.tag == "{%s}p" % TEXT)]
            else:
                value = ["", ""]
            row.extend([value] * int(cell.get("{%s}number-columns-repeated" % TABLE, "1")))
        while row and row[-1][0] == "":
            row.pop()
        repeat = int(elem.get("{%s}number-rows-repeated" % TABLE, "1"))
        rows.extend([row] * (repeat if row else min(repeat, 1)))
        elem.clear()
    while rows and not rows[-1]:
        rows.pop()
    return rows


def parse_csv(path):
    """Rows of the sheet as ["", text], trailing empty cells left out."""
    import csv

    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for cells in csv.reader(f):
            while cells and cells[-1] == "":
                cells.pop()
            rows.append([["", c] for c in cells])
    while rows and not rows[-1]:
        rows.pop()
    return rows


# Comma, double quote, UTF-8, from line 1; texts quoted, numbers as stored (not as shown).
CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false,false,false"


def read_libreoffice(workdir, args):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        return {"missing": True}
    # one profile for every call of a test run: creating it is most of LibreOffice's start-up
    profile = "file://" + os.path.abspath(os.path.join(workdir, "lo-profile"))
    files = []
    for arg in args:
        texts = arg.startswith("texts:")
        path = arg[len("texts:"):] if texts else arg
        stem = os.path.splitext(os.path.basename(path))[0]
        files.append({"path": path, "texts": texts,
                      "out": os.path.join(workdir, stem + (".csv" if texts else ".fods"))})
    outs = [f["out"] for f in files]
    if len(set(outs)) != len(outs):
        sys.stderr.write("WARNING two files of one call share a name\n")
        return {"files": []}
    for out in outs:
        if os.path.exists(out):
            os.remove(out)
    # one LibreOffice start per output format
    results = {}
    for texts, target in ((False, "fods"), (True, CSV_FILTER)):
        paths = [f["path"] for f in files if f["texts"] == texts]
        if not paths:
            continue
        result = subprocess.run(
            [soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore",
             "--convert-to", target, "--outdir", workdir] + paths,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=240)
        results[texts] = result
    read = []
    for f in files:
        result = results[f["texts"]]
        if result.returncode != 0 or not os.path.exists(f["out"]):
            sys.stderr.write("WARNING LibreOffice conversion of %s failed: %s %s\n" % (
                f["path"], result.stdout.decode(errors="replace"), result.stderr.decode(errors="replace")))
            read.append({"rows": []})
        else:
            read.append({"rows": parse_csv(f["out"]) if f["texts"] else parse_fods(f["out"])})
    return {"files": read}


def main():
    if sys.argv[1] == "xlrd":
        data = read_xlrd(sys.argv[2])
    else:
        data = read_libreoffice(sys.argv[2], sys.argv[3:])
    sys.stdout.write(json.dumps(data))


if __name__ == "__main__":
    main()
