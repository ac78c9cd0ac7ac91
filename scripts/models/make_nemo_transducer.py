#!/usr/bin/python3
"""Writes a NeMo TDT transducer (Parakeet TDT layout) that sherpa-onnx
loads: <out>/{encoder,decoder,joiner}<suffix>.onnx and <out>/tokens.txt.

  --shape tiny       a few kilobytes, for tests (default)
  --shape 0.6b       random weights with the sizes and compute of the
                     Parakeet TDT 0.6B v3 int8 export (about 650 MB), for
                     measuring load time and speed; the text is noise
  --variant random   random weights: deterministic noise text
  --variant emit     (tiny only) alternates ▁he / llo ("hello hello ..."), one
                     token every --duration encoder frames (0.08 s each),
                     starting at 0"""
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


class Large:
    """Sizes of the Parakeet TDT 0.6B v3 export."""
    VOCAB = 8192
    DURATION_BINS = 5
    SUBSAMPLING_CHANNELS = 256
    MODEL = 1024
    HEADS = 8
    FEED_FORWARD = 4096
    CONV_KERNEL = 9
    BLOCKS = 24
    PRED_HIDDEN = 640
    PRED_LAYERS = 2
    JOINT = 640


# Standard deviation of integers drawn uniformly from [-127, 127].
INT8_STD = 73.6


def linear(g, rng, x, rows, cols, bias=True, out=None):
    """Int8 linear layer scaled so that activations keep about unit size."""
    weight = rng.integers(-127, 128, size=(rows, cols), dtype=np.int8)
    offsets = (0.02 * rng.standard_normal(cols)).astype(np.float32) if bias else None
    return g.int8_linear(x, weight, 1.0 / (INT8_STD * np.sqrt(rows)), offsets, out)


def float_weight(rng, *shape, fan_in):
    return (rng.standard_normal(shape) / np.sqrt(fan_in)).astype(np.float32)


def layer_norm(g, x):
    return g.op("LayerNormalization", [x, g.const(np.ones(Large.MODEL, np.float32)),
                                       g.const(np.zeros(Large.MODEL, np.float32))], axis=-1, epsilon=1e-5)


def swish(g, x):
    return g.op("Mul", [x, g.op("Sigmoid", [x])])


def subsampling(g, rng, features, mel_bins):
    """[B, F, T] features to [B, T/8, D]: one full and two depthwise-separable
    stride-2 convolutions over (time, frequency), then a linear projection."""
    channels = Large.SUBSAMPLING_CHANNELS
    stride2 = {"strides": [2, 2], "pads": [1, 1, 1, 1], "kernel_shape": [3, 3]}
    image = g.op("Unsqueeze", [g.op("Transpose", [features], perm=[0, 2, 1]), g.const(np.array([1], np.int64))])
    x = g.op("Relu", [g.op("Conv", [image, g.const(float_weight(rng, channels, 1, 3, 3, fan_in=9)),
                                    g.const(np.zeros(channels, np.float32))], **stride2)])
    frequencies = (mel_bins - 1) // 2 + 1
    for _ in range(2):
        x = g.op("Conv", [x, g.const(float_weight(rng, channels, 1, 3, 3, fan_in=9)),
                          g.const(np.zeros(channels, np.float32))], group=channels, **stride2)
        x = g.op("Relu", [g.op("Conv", [x, g.const(float_weight(rng, channels, channels, 1, 1, fan_in=channels)),
                                        g.const(np.zeros(channels, np.float32))], kernel_shape=[1, 1])])
        frequencies = (frequencies - 1) // 2 + 1
    rows = g.op("Transpose", [x], perm=[0, 2, 1, 3])
    flat = g.op("Reshape", [rows, g.const(np.array([0, 0, -1], np.int64))])
    return linear(g, rng, flat, channels * frequencies, Large.MODEL)


def relative_positions(g, frames):
    """Sinusoidal encodings of the distances T-1 ... -(T-1): [1, 2T-1, D]."""
    count = g.op("Cast", [frames], to=oc.FLOAT)
    distances = g.op("Range", [g.op("Sub", [count, g.const(np.float32(1))]), g.op("Neg", [count]),
                               g.const(np.float32(-1))])
    frequencies = np.exp(np.arange(0, Large.MODEL, 2) * -(np.log(10000.0) / Large.MODEL)).astype(np.float32)
    angles = g.op("Mul", [g.op("Unsqueeze", [distances, g.const(np.array([1], np.int64))]), g.const(frequencies)])
    last = g.const(np.array([2], np.int64))
    pairs = g.op("Concat", [g.op("Unsqueeze", [g.op("Sin", [angles]), last]),
                            g.op("Unsqueeze", [g.op("Cos", [angles]), last])], axis=2)
    return g.op("Reshape", [pairs, g.const(np.array([1, -1, Large.MODEL], np.int64))])


def relative_shift(g, scores, frames_1d):
    """[B, H, T, 2T-1] scores by distance to [B, H, T, T] scores by position."""
    padded = g.op("Pad", [scores, g.const(np.array([0, 0, 0, 1, 0, 0, 0, 0], np.int64))])
    tall = g.op("Reshape", [padded, g.op("Concat", [g.const(np.array([0, 0, -1], np.int64)), frames_1d], axis=0)])
    dropped = g.op("Slice", [tall, g.const(np.array([1], np.int64)), g.const(np.array([2**62], np.int64)),
                             g.const(np.array([2], np.int64))])
    wide = g.op("Reshape", [dropped, g.op("Concat", [g.const(np.array([0, 0], np.int64)), frames_1d,
                                                     g.const(np.array([-1], np.int64))], axis=0)])
    return g.op("Slice", [wide, g.const(np.array([0], np.int64)), frames_1d, g.const(np.array([3], np.int64))])


def self_attention(g, rng, x, positions, frames_1d):
    """Multi-head attention with relative positions (Transformer-XL style)."""
    heads, width = Large.HEADS, Large.MODEL // Large.HEADS
    by_head = g.const(np.array([0, 0, heads, width], np.int64))

    def project(source, bias=True):
        return g.op("Reshape", [linear(g, rng, source, Large.MODEL, Large.MODEL, bias), by_head])

    query = project(x)
    keys = g.op("Transpose", [project(x)], perm=[0, 2, 3, 1])
    values = g.op("Transpose", [project(x)], perm=[0, 2, 1, 3])
    distances = g.op("Transpose", [project(positions, bias=False)], perm=[0, 2, 3, 1])
    content_bias, position_bias = (g.const((0.02 * rng.standard_normal((heads, width))).astype(np.float32))
                                   for _ in range(2))
    by_content = g.op("MatMul", [g.op("Transpose", [g.op("Add", [query, content_bias])], perm=[0, 2, 1, 3]), keys])
    by_distance = g.op("MatMul", [g.op("Transpose", [g.op("Add", [query, position_bias])], perm=[0, 2, 1, 3]),
                                  distances])
    scores = g.op("Mul", [g.op("Add", [by_content, relative_shift(g, by_distance, frames_1d)]),
                          g.const(np.float32(1 / np.sqrt(width)))])
    context = g.op("MatMul", [g.op("Softmax", [scores], axis=-1), values])
    merged = g.op("Reshape", [g.op("Transpose", [context], perm=[0, 2, 1, 3]),
                              g.const(np.array([0, 0, Large.MODEL], np.int64))])
    return linear(g, rng, merged, Large.MODEL, Large.MODEL)


def feed_forward(g, rng, x):
    return linear(g, rng, swish(g, linear(g, rng, x, Large.MODEL, Large.FEED_FORWARD)),
                  Large.FEED_FORWARD, Large.MODEL)


def convolution(g, rng, x):
    """Pointwise, GLU, depthwise over time (batch norm folded in), Swish, pointwise."""
    gate_in, gate = g.op("Split", [linear(g, rng, x, Large.MODEL, 2 * Large.MODEL)], axis=-1, count=2)
    gated = g.op("Transpose", [g.op("Mul", [gate_in, g.op("Sigmoid", [gate])])], perm=[0, 2, 1])
    kernel = Large.CONV_KERNEL
    depthwise = g.op("Conv", [gated, g.const(float_weight(rng, Large.MODEL, 1, kernel, fan_in=kernel)),
                              g.const((0.02 * rng.standard_normal(Large.MODEL)).astype(np.float32))],
                     group=Large.MODEL, kernel_shape=[kernel], pads=[kernel // 2, kernel // 2])
    return linear(g, rng, swish(g, g.op("Transpose", [depthwise], perm=[0, 2, 1])), Large.MODEL, Large.MODEL)


def conformer_block(g, rng, x, positions, frames_1d):
    half = g.const(np.float32(0.5))
    x = g.op("Add", [x, g.op("Mul", [feed_forward(g, rng, layer_norm(g, x)), half])])
    x = g.op("Add", [x, self_attention(g, rng, layer_norm(g, x), positions, frames_1d)])
    x = g.op("Add", [x, convolution(g, rng, layer_norm(g, x))])
    x = g.op("Add", [x, g.op("Mul", [feed_forward(g, rng, layer_norm(g, x)), half])])
    return layer_norm(g, x)


def encoded_lengths(g, length):
    """Frame count after three stride-2 convolutions of kernel 3, padding 1."""
    one, two = g.const(np.int64(1)), g.const(np.int64(2))
    for step in range(3):
        halved = g.op("Div", [g.op("Sub", [length, one]), two])
        length = g.op("Add", [halved, one], out="encoded_lengths" if step == 2 else None)
    return length


def large_encoder(path, mel_bins, rng):
    g = oc.Graph()
    x = subsampling(g, rng, "audio_signal", mel_bins)
    shape = g.op("Shape", [x])
    frames = g.op("Gather", [shape, g.const(np.int64(1))], axis=0)
    frames_1d = g.op("Gather", [shape, g.const(np.array([1], np.int64))], axis=0)
    positions = relative_positions(g, frames)
    for _ in range(Large.BLOCKS):
        x = conformer_block(g, rng, x, positions, frames_1d)
    g.op("Transpose", [x], out="outputs", perm=[0, 2, 1])
    encoded_lengths(g, "length")
    # LayerNormalization needs opset 17.
    oc.save(path, g.nodes,
            [oc.value("audio_signal", oc.FLOAT, ["B", mel_bins, "T"]), oc.value("length", oc.INT64, ["B"])],
            [oc.value("outputs", oc.FLOAT, ["B", Large.MODEL, "T2"]), oc.value("encoded_lengths", oc.INT64, ["B"])],
            g.inits,
            {"vocab_size": Large.VOCAB, "subsampling_factor": STRIDE, "normalize_type": "per_feature",
             "pred_rnn_layers": Large.PRED_LAYERS, "pred_hidden": Large.PRED_HIDDEN, "feat_dim": mel_bins,
             "model_type": "EncDecRNNTBPEModel", "url": "https://example.invalid/parakeet-tdt-0.6b-test",
             "version": "2", "model_author": "NeMo", "comment": "generated test model, random weights"},
            opset=17)


def large_decoder(path, rng):
    """Embedding, then a stack of LSTMs; states are [layers, B, hidden] (h, then c)."""
    g = oc.Graph()
    hidden, layers = Large.PRED_HIDDEN, Large.PRED_LAYERS
    embedded = g.op("Gather", [g.const(float_weight(rng, Large.VOCAB + 1, hidden, fan_in=1)), "targets"], axis=0)
    x = g.op("Transpose", [embedded], perm=[1, 0, 2])
    h_in = g.op("Split", ["states.1"], axis=0, count=layers)
    c_in = g.op("Split", ["onnx::Slice_3"], axis=0, count=layers)
    h_out, c_out = [], []
    for layer in range(layers):
        y, h, c = g.op("LSTM", [x, g.const(float_weight(rng, 1, 4 * hidden, hidden, fan_in=hidden)),
                                g.const(float_weight(rng, 1, 4 * hidden, hidden, fan_in=hidden)),
                                g.const(np.zeros((1, 8 * hidden), np.float32)), "", h_in[layer], c_in[layer]],
                       count=3, hidden_size=hidden)
        x = g.op("Squeeze", [y, g.const(np.array([1], np.int64))])
        h_out.append(h)
        c_out.append(c)
    g.op("Transpose", [x], out="outputs", perm=[1, 2, 0])
    g.op("Identity", ["target_length"], out="prednet_lengths")
    g.op("Concat", h_out, out="states", axis=0)
    g.op("Concat", c_out, out="next_state_2", axis=0)
    state = [layers, "B", hidden]
    oc.save(path, g.nodes,
            [oc.value("targets", oc.INT32, ["B", 1]), oc.value("target_length", oc.INT32, ["B"]),
             oc.value("states.1", oc.FLOAT, state), oc.value("onnx::Slice_3", oc.FLOAT, state)],
            [oc.value("outputs", oc.FLOAT, ["B", hidden, 1]), oc.value("prednet_lengths", oc.INT32, ["B"]),
             oc.value("states", oc.FLOAT, state), oc.value("next_state_2", oc.FLOAT, state)],
            g.inits)


def large_joiner(path, rng):
    """Both sides projected to the joint width, added, ReLU, then token and duration logits."""
    g = oc.Graph()
    joint, width = Large.JOINT, Large.VOCAB + 1 + Large.DURATION_BINS

    def project(source, rows, cols, axis):
        frames = g.op("Transpose", [source], perm=[0, 2, 1])
        moved = g.op("Add", [g.op("MatMul", [frames, g.const(float_weight(rng, rows, cols, fan_in=rows))]),
                             g.const(np.zeros(cols, np.float32))])
        return g.op("Unsqueeze", [moved, g.const(np.array([axis], np.int64))])

    summed = g.op("Add", [project("encoder_outputs", Large.MODEL, joint, 2),
                          project("decoder_outputs", Large.PRED_HIDDEN, joint, 1)])
    logits = g.op("MatMul", [g.op("Relu", [summed]), g.const(float_weight(rng, joint, width, fan_in=joint))])
    g.op("Add", [logits, g.const(np.zeros(width, np.float32))], out="outputs")
    oc.save(path, g.nodes,
            [oc.value("encoder_outputs", oc.FLOAT, ["B", Large.MODEL, "T"]),
             oc.value("decoder_outputs", oc.FLOAT, ["B", Large.PRED_HIDDEN, "U"])],
            [oc.value("outputs", oc.FLOAT, ["B", "T", "U", width])],
            g.inits)


def build_large(out, suffix, mel_bins, seed):
    rng = oc.rng(seed)
    large_encoder(os.path.join(out, f"encoder{suffix}.onnx"), mel_bins, rng)
    large_decoder(os.path.join(out, f"decoder{suffix}.onnx"), rng)
    large_joiner(os.path.join(out, f"joiner{suffix}.onnx"), rng)
    oc.write_tokens(os.path.join(out, "tokens.txt"),
                    ["<unk>"] + [f"▁t{index}" for index in range(1, Large.VOCAB)] + ["<blk>"])


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("--shape", choices=["tiny", "0.6b"], default="tiny")
    parser.add_argument("--variant", choices=["random", "emit"], default="random")
    parser.add_argument("--duration", type=int, default=2, choices=range(DURATION_BINS))
    parser.add_argument("--suffix", default=".int8")
    parser.add_argument("--mel-bins", type=int, default=128)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    if args.shape == "0.6b":
        if args.variant != "random":
            parser.error("--shape 0.6b has random weights only")
        build_large(args.out, args.suffix, args.mel_bins, args.seed)
    else:
        build(args.out, args.variant, args.duration, args.suffix, args.mel_bins, args.seed)
