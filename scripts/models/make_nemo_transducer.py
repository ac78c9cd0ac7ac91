#!/usr/bin/python3
"""Writes a tiny NeMo TDT transducer (Parakeet TDT layout) that sherpa-onnx
loads: <out>/{encoder,decoder,joiner}<suffix>.onnx and <out>/tokens.txt.

  --variant random   random weights: deterministic noise text
  --variant emit     alternates ▁he / llo ("hello hello ..."), one token every
                     --duration encoder frames (0.08 s each), starting at 0"""
import argparse
import os

import numpy as np
from onnx import helper

import onnx_common as oc

VOCAB = ["<unk>", "▁he", "llo", "▁wor", "ld", "▁a", "b", "c", "▁d", "e", "<blk>"]
BLANK = len(VOCAB) - 1
STRIDE = 8
DURATION_BINS = 5
ENCODER_DIM = 16
PRED_HIDDEN = 8
PRED_LAYERS = 2


def encoder(path, mel_bins, rng):
    nodes, inits = oc.slice_time_axis("audio_signal", "kept", STRIDE, "slice")
    inits += [oc.tensor("weight", rng.standard_normal((mel_bins, ENCODER_DIM)).astype(np.float32)),
              oc.tensor("bias", (0.1 * rng.standard_normal(ENCODER_DIM)).astype(np.float32)),
              oc.tensor("seven", np.asarray(STRIDE - 1, np.int64)), oc.tensor("eight", np.asarray(STRIDE, np.int64))]
    nodes += [helper.make_node("Transpose", ["kept"], ["frames"], perm=[0, 2, 1]),
              helper.make_node("MatMul", ["frames", "weight"], ["projected"]),
              helper.make_node("Add", ["projected", "bias"], ["shifted"]),
              helper.make_node("Tanh", ["shifted"], ["activated"]),
              helper.make_node("Transpose", ["activated"], ["outputs"], perm=[0, 2, 1]),
              helper.make_node("Add", ["length", "seven"], ["rounded"]),
              helper.make_node("Div", ["rounded", "eight"], ["encoded_lengths"])]
    oc.save(path, nodes,
            [oc.value("audio_signal", oc.FLOAT, ["B", mel_bins, "T"]), oc.value("length", oc.INT64, ["B"])],
            [oc.value("outputs", oc.FLOAT, ["B", ENCODER_DIM, "T2"]), oc.value("encoded_lengths", oc.INT64, ["B"])],
            inits,
            {"vocab_size": len(VOCAB) - 1, "subsampling_factor": STRIDE, "normalize_type": "per_feature",
             "pred_rnn_layers": PRED_LAYERS, "pred_hidden": PRED_HIDDEN, "feat_dim": mel_bins,
             "model_type": "EncDecRNNTBPEModel", "url": "https://example.invalid/parakeet-tdt-test",
             "version": "2", "model_author": "NeMo", "comment": "generated test model"})


def decoder(path, variant, rng):
    if variant == "emit":
        embedding = np.zeros((len(VOCAB), PRED_HIDDEN), np.float32)
        embedding[BLANK, 0] = embedding[1, 1] = embedding[2, 2] = 1.0
    else:
        embedding = rng.standard_normal((len(VOCAB), PRED_HIDDEN)).astype(np.float32)
    nodes = [helper.make_node("Gather", ["embedding", "targets"], ["embedded"], axis=0),
             helper.make_node("Transpose", ["embedded"], ["outputs"], perm=[0, 2, 1]),
             helper.make_node("Identity", ["target_length"], ["prednet_lengths"]),
             helper.make_node("Identity", ["states.1"], ["states"]),
             helper.make_node("Identity", ["onnx::Slice_3"], ["next_state_2"])]
    state = ["L", "B", PRED_HIDDEN]
    oc.save(path, nodes,
            [oc.value("targets", oc.INT32, ["B", 1]), oc.value("target_length", oc.INT32, ["B"]),
             oc.value("states.1", oc.FLOAT, state), oc.value("onnx::Slice_3", oc.FLOAT, state)],
            [oc.value("outputs", oc.FLOAT, ["B", PRED_HIDDEN, 1]), oc.value("prednet_lengths", oc.INT32, ["B"]),
             oc.value("states", oc.FLOAT, state), oc.value("next_state_2", oc.FLOAT, state)],
            [oc.tensor("embedding", embedding)])


def joiner(path, variant, duration, rng):
    width = len(VOCAB) + DURATION_BINS
    if variant == "emit":
        encoder_weight = np.zeros((ENCODER_DIM, width), np.float32)
        decoder_weight = np.zeros((PRED_HIDDEN, width), np.float32)
        decoder_weight[0, 1] = decoder_weight[1, 2] = decoder_weight[2, 1] = 10.0
        bias = np.zeros(width, np.float32)
        bias[len(VOCAB) + duration] = 10.0
    else:
        encoder_weight = rng.standard_normal((ENCODER_DIM, width)).astype(np.float32)
        decoder_weight = rng.standard_normal((PRED_HIDDEN, width)).astype(np.float32)
        bias = (0.1 * rng.standard_normal(width)).astype(np.float32)
    nodes = [helper.make_node("Transpose", ["encoder_outputs"], ["enc_t"], perm=[0, 2, 1]),
             helper.make_node("MatMul", ["enc_t", "encoder_weight"], ["enc_p"]),
             helper.make_node("Unsqueeze", ["enc_p", "axis2"], ["enc_u"]),
             helper.make_node("Transpose", ["decoder_outputs"], ["dec_t"], perm=[0, 2, 1]),
             helper.make_node("MatMul", ["dec_t", "decoder_weight"], ["dec_p"]),
             helper.make_node("Unsqueeze", ["dec_p", "axis1"], ["dec_u"]),
             helper.make_node("Add", ["enc_u", "dec_u"], ["joint"]),
             helper.make_node("Add", ["joint", "bias"], ["outputs"])]
    oc.save(path, nodes,
            [oc.value("encoder_outputs", oc.FLOAT, ["B", ENCODER_DIM, "T"]),
             oc.value("decoder_outputs", oc.FLOAT, ["B", PRED_HIDDEN, "U"])],
            [oc.value("outputs", oc.FLOAT, ["B", "T", "U", width])],
            [oc.tensor("encoder_weight", encoder_weight), oc.tensor("decoder_weight", decoder_weight),
             oc.tensor("bias", bias), oc.int64s("axis1", [1]), oc.int64s("axis2", [2])])


def build(out, variant, duration, suffix, mel_bins, seed):
    rng = oc.rng(seed)
    encoder(os.path.join(out, f"encoder{suffix}.onnx"), mel_bins, rng)
    decoder(os.path.join(out, f"decoder{suffix}.onnx"), variant, rng)
    joiner(os.path.join(out, f"joiner{suffix}.onnx"), variant, duration, rng)
    oc.write_tokens(os.path.join(out, "tokens.txt"), VOCAB)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("--variant", choices=["random", "emit"], default="random")
    parser.add_argument("--duration", type=int, default=2, choices=range(DURATION_BINS))
    parser.add_argument("--suffix", default=".int8")
    parser.add_argument("--mel-bins", type=int, default=128)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    build(args.out, args.variant, args.duration, args.suffix, args.mel_bins, args.seed)
