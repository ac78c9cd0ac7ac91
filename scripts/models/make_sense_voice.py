#!/usr/bin/python3
"""Writes a tiny SenseVoice-shaped model that sherpa-onnx loads:
<out>/model<suffix>.onnx and <out>/tokens.txt.

  --variant random  random weights: deterministic noise text
  --variant emit    after the four prompt tags, "hello" and "world" on
                    alternate even frames: one word per 0.12 s of audio"""
import argparse
import os

import numpy as np
from onnx import helper

import onnx_common as oc

VOCAB = ["<blank>", "<|en|>", "<|NEUTRAL|>", "<|Speech|>", "<|woitn|>", "▁hello", "▁world", "▁a", "b", "c",
         "▁d", "e", "▁fo", "o", "▁bar"]
FEATURES = 80 * 7


def build(out, variant, suffix, seed):
    rng = oc.rng(seed)
    width = len(VOCAB)
    weight = np.zeros((FEATURES, width), np.float32) if variant == "emit" \
        else (0.3 * rng.standard_normal((FEATURES, width))).astype(np.float32)
    bias = np.zeros(width, np.float32) if variant == "emit" \
        else (0.1 * rng.standard_normal(width)).astype(np.float32)
    nodes = [helper.make_node("MatMul", ["x", "weight"], ["projected"]),
             helper.make_node("Add", ["projected", "bias"], ["scores"]),
             helper.make_node("Pad", ["scores", "pads"], ["padded"])]
    inits = [oc.tensor("weight", weight), oc.tensor("bias", bias), oc.int64s("pads", [0, 4, 0, 0, 0, 0])]
    logits = "padded"
    if variant == "emit":
        table = np.zeros((8, width), np.float32)
        for row in range(4):
            table[row, row + 1] = 10.0  # language, emotion, event, text-norm tags
        table[4, 5] = table[5, 0] = table[6, 6] = table[7, 0] = 10.0
        more, more_inits = oc.frame_pattern("padded", "biased", table, "pattern", first_rows=4)
        nodes += more
        inits += more_inits
        logits = "biased"
    nodes.append(helper.make_node("Identity", [logits], ["logits"]))
    zeros = ",".join(["0"] * FEATURES)
    ones = ",".join(["1"] * FEATURES)
    oc.save(os.path.join(out, f"model{suffix}.onnx"), nodes,
            [oc.value("x", oc.FLOAT, [1, "N", FEATURES]), oc.value("x_length", oc.INT32, [1]),
             oc.value("language", oc.INT32, [1]), oc.value("text_norm", oc.INT32, [1])],
            [oc.value("logits", oc.FLOAT, [1, "N4", width])], inits,
            {"vocab_size": width, "lfr_window_size": 7, "lfr_window_shift": 6, "normalize_samples": 0,
             "with_itn": 14, "without_itn": 15, "lang_auto": 0, "lang_zh": 3, "lang_en": 4, "lang_ja": 11,
             "lang_ko": 12, "lang_yue": 7, "neg_mean": zeros, "inv_stddev": ones, "blank_id": 0,
             "comment": "generated test model"})
    oc.write_tokens(os.path.join(out, "tokens.txt"), VOCAB)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("--variant", choices=["random", "emit"], default="random")
    parser.add_argument("--suffix", default=".int8")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    build(args.out, args.variant, args.suffix, args.seed)
