#!/usr/bin/python3
"""Writes a tiny NeMo CTC model (Parakeet TDT-CTC layout) that sherpa-onnx
loads: <out>/model<suffix>.onnx and <out>/tokens.txt.

  --variant random  random weights: deterministic noise text
  --variant emit    "hello" every 0.32 s: tokens ▁he and llo on alternate
                    even output frames (0.16 s apart)"""
import argparse
import os

import numpy as np
from onnx import helper

import onnx_common as oc

VOCAB = ["<unk>", "▁he", "llo", "▁wor", "ld", "▁a", "b", "c", "▁d", "e", "<blk>"]
BLANK = len(VOCAB) - 1
STRIDE = 8


def build(out, variant, suffix, mel_bins, seed):
    rng = oc.rng(seed)
    width = len(VOCAB)
    nodes, inits = oc.slice_time_axis("audio_signal", "kept", STRIDE, "slice")
    weight = np.zeros((mel_bins, width), np.float32) if variant == "emit" \
        else rng.standard_normal((mel_bins, width)).astype(np.float32)
    bias = np.zeros(width, np.float32) if variant == "emit" \
        else (0.1 * rng.standard_normal(width)).astype(np.float32)
    inits += [oc.tensor("weight", weight), oc.tensor("bias", bias)]
    nodes += [helper.make_node("Transpose", ["kept"], ["frames"], perm=[0, 2, 1]),
              helper.make_node("MatMul", ["frames", "weight"], ["projected"]),
              helper.make_node("Add", ["projected", "bias"], ["scores"])]
    scores = "scores"
    if variant == "emit":
        table = np.zeros((4, width), np.float32)
        table[0, 1] = table[1, BLANK] = table[2, 2] = table[3, BLANK] = 10.0
        more, more_inits = oc.frame_pattern("scores", "biased", table, "pattern")
        nodes += more
        inits += more_inits
        scores = "biased"
    nodes.append(helper.make_node("LogSoftmax", [scores], ["logprobs"], axis=-1))
    oc.save(os.path.join(out, f"model{suffix}.onnx"), nodes,
            [oc.value("audio_signal", oc.FLOAT, ["B", mel_bins, "T"]), oc.value("length", oc.INT64, ["B"])],
            [oc.value("logprobs", oc.FLOAT, ["B", "T2", width])], inits,
            {"vocab_size": width - 1, "subsampling_factor": STRIDE, "normalize_type": "per_feature",
             "model_type": "EncDecHybridRNNTCTCBPEModel", "version": "1", "model_author": "NeMo",
             "comment": "generated test model"})
    oc.write_tokens(os.path.join(out, "tokens.txt"), VOCAB)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("--variant", choices=["random", "emit"], default="random")
    parser.add_argument("--suffix", default=".int8")
    parser.add_argument("--mel-bins", type=int, default=80)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    build(args.out, args.variant, args.suffix, args.mel_bins, args.seed)
