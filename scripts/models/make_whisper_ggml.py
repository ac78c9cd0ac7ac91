#!/usr/bin/python3
"""Writes a random-weight Whisper model in whisper.cpp's ggml format.

  --shape tiny   n_state 8, one layer each side (about 1.5 MB, loads in <0.1 s)
  --shape small  the real Whisper-small shape (768 state, 12+12 layers, about 488 MB)

  --variant random  random weights: the decoder writes noise, slowly (every
                    window runs all temperature fallbacks)
  --variant quiet   the decoder's output is constant and favours the
                    end-of-text token, so each window ends at once with no text

Matrices and convolution kernels are F16 (whisper.cpp's encoder requires it);
the vocabulary holds " " at index 220, which whisper.cpp looks up by text."""
import argparse
import os
import struct

import numpy as np

SHAPES = {"tiny": dict(state=8, heads=1, layers=1), "small": dict(state=768, heads=12, layers=12)}
N_VOCAB = 51865  # multilingual
N_AUDIO_CTX = 1500
N_TEXT_CTX = 448
N_MELS = 80
TEXT_TOKENS = 50257
EOT = 50257         # multilingual end-of-text
FIRST_TIMESTAMP = 50364  # <|0.00|>


def tensors(state, layers, n_vocab):
    """(name, numpy shape) in whisper.cpp's loading order; shapes are row-major (ggml dims reversed)."""
    out = [("encoder.positional_embedding", (N_AUDIO_CTX, state)),
           ("encoder.conv1.weight", (state, N_MELS, 3)), ("encoder.conv1.bias", (state, 1)),
           ("encoder.conv2.weight", (state, state, 3)), ("encoder.conv2.bias", (state, 1))]

    def block(prefix, cross):
        items = [(f"{prefix}.mlp_ln.weight", (state,)), (f"{prefix}.mlp_ln.bias", (state,)),
                 (f"{prefix}.mlp.0.weight", (4 * state, state)), (f"{prefix}.mlp.0.bias", (4 * state,)),
                 (f"{prefix}.mlp.2.weight", (state, 4 * state)), (f"{prefix}.mlp.2.bias", (state,))]
        for attn in (["attn", "cross_attn"] if cross else ["attn"]):
            items += [(f"{prefix}.{attn}_ln.weight", (state,)), (f"{prefix}.{attn}_ln.bias", (state,)),
                      (f"{prefix}.{attn}.query.weight", (state, state)), (f"{prefix}.{attn}.query.bias", (state,)),
                      (f"{prefix}.{attn}.key.weight", (state, state)),
                      (f"{prefix}.{attn}.value.weight", (state, state)), (f"{prefix}.{attn}.value.bias", (state,)),
                      (f"{prefix}.{attn}.out.weight", (state, state)), (f"{prefix}.{attn}.out.bias", (state,))]
        return items

    for i in range(layers):
        out += block(f"encoder.blocks.{i}", False)
    out += [("encoder.ln_post.weight", (state,)), ("encoder.ln_post.bias", (state,)),
            ("decoder.positional_embedding", (N_TEXT_CTX, state)),
            ("decoder.token_embedding.weight", (n_vocab, state))]
    for i in range(layers):
        out += block(f"decoder.blocks.{i}", True)
    out += [("decoder.ln.weight", (state,)), ("decoder.ln.bias", (state,))]
    return out


def is_half(name, shape):
    return name.endswith(".weight") and len(shape) >= 2


def build(out, shape, variant, seed):
    config = SHAPES[shape]
    state, heads, layers = config["state"], config["heads"], config["layers"]
    rng = np.random.default_rng(seed)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(struct.pack("<I", 0x67676D6C))
        f.write(struct.pack("<11i", N_VOCAB, N_AUDIO_CTX, state, heads, layers, N_TEXT_CTX, state, heads, layers,
                            N_MELS, 1))
        f.write(struct.pack("<2i", N_MELS, 201))
        f.write((0.02 * rng.random((N_MELS, 201))).astype("<f4").tobytes())
        f.write(struct.pack("<i", TEXT_TOKENS))
        for index in range(TEXT_TOKENS):
            word = b" " if index == 220 else (" w%d" % index).encode()
            f.write(struct.pack("<i", len(word)))
            f.write(word)
        for name, dims in tensors(state, layers, N_VOCAB):
            half = is_half(name, dims)
            if variant == "quiet" and name == "decoder.ln.weight":
                data = np.zeros(dims, np.float32)
            elif variant == "quiet" and name == "decoder.ln.bias":
                data = np.zeros(dims, np.float32)
                data[0] = 1.0
            elif name.endswith("ln.weight") or name.endswith("ln_post.weight"):
                data = np.ones(dims, np.float32)
            elif name.endswith(".bias") or "ln" in name:
                data = np.zeros(dims, np.float32)
            else:
                fan_in = dims[-1] * (dims[-2] if len(dims) == 3 else 1)
                data = (rng.standard_normal(dims) / np.sqrt(max(fan_in, 1))).astype(np.float32)
                if variant == "quiet" and name == "decoder.token_embedding.weight":
                    data[:, 0] = 0.0
                    data[FIRST_TIMESTAMP, 0] = 10.0
                    data[EOT, 0] = 20.0
            data = data.astype("<f2" if half else "<f4")
            encoded = name.encode()
            f.write(struct.pack("<3i", len(dims), len(encoded), 1 if half else 0))
            f.write(struct.pack(f"<{len(dims)}i", *reversed(dims)))
            f.write(encoded)
            f.write(data.tobytes())


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="model file to write, e.g. <folder>/ggml-model.bin")
    parser.add_argument("--shape", choices=sorted(SHAPES), default="tiny")
    parser.add_argument("--variant", choices=["random", "quiet"], default="random")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    build(args.out, args.shape, args.variant, args.seed)
