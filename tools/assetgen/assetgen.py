#!/usr/bin/env python3
"""Writes the placeholder asset pack (stub: being written)."""
import argparse
import os

parser = argparse.ArgumentParser()
parser.add_argument("--out", required=True)
os.makedirs(parser.parse_args().out, exist_ok=True)
