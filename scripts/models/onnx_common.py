"""Shared pieces of the test-model generators: graph assembly, metadata and
tokens.txt writing. Weights come from numpy's generator with a fixed seed, so
every run writes the same bytes."""
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = 13
IR_VERSION = 8


def tensor(name, array):
    return numpy_helper.from_array(np.asarray(array), name)


def int64s(name, values):
    return tensor(name, np.asarray(values, dtype=np.int64))


def value(name, elem_type, shape):
    return helper.make_tensor_value_info(name, elem_type, shape)


def save(path, nodes, inputs, outputs, initializers, metadata=None, name="graph", opset=OPSET):
    graph = helper.make_graph(nodes, name, inputs, outputs, initializers)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", opset)],
                              producer_name="mivato-test-models")
    model.ir_version = IR_VERSION
    for key, val in (metadata or {}).items():
        entry = model.metadata_props.add()
        entry.key = key
        entry.value = str(val)
    onnx.checker.check_model(model)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    onnx.save(model, path)


def write_tokens(path, symbols):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        for index, symbol in enumerate(symbols):
            out.write(f"{symbol} {index}\n")


def slice_time_axis(input_name, output_name, stride, prefix):
    """Nodes and initialisers that keep every `stride`-th frame of axis 2."""
    inits = [int64s(prefix + "_starts", [0]), int64s(prefix + "_ends", [2**62]),
             int64s(prefix + "_axes", [2]), int64s(prefix + "_steps", [stride])]
    node = helper.make_node("Slice", [input_name, prefix + "_starts", prefix + "_ends", prefix + "_axes",
                                      prefix + "_steps"], [output_name])
    return [node], inits


def frame_pattern(scores_name, output_name, table, prefix, frame_axis=1, first_rows=0):
    """Adds table[row(t)] to the scores of frame t, where row(t) = t for the
    first `first_rows` frames and first_rows + (t - first_rows) mod period
    afterwards. Makes random-free models emit known tokens at known frames."""
    table = np.asarray(table, dtype=np.float32)
    period = table.shape[0] - first_rows
    nodes = [
        helper.make_node("Shape", [scores_name], [prefix + "_shape"]),
        helper.make_node("Gather", [prefix + "_shape", prefix + "_axis"], [prefix + "_frames"], axis=0),
        helper.make_node("Range", [prefix + "_zero", prefix + "_frames", prefix + "_one"], [prefix + "_t"]),
        helper.make_node("Sub", [prefix + "_t", prefix + "_first"], [prefix + "_shifted"]),
        helper.make_node("Mod", [prefix + "_shifted", prefix + "_period"], [prefix + "_cycle"]),
        helper.make_node("Add", [prefix + "_cycle", prefix + "_first"], [prefix + "_late"]),
        helper.make_node("Less", [prefix + "_t", prefix + "_first"], [prefix + "_early"]),
        helper.make_node("Where", [prefix + "_early", prefix + "_t", prefix + "_late"], [prefix + "_row"]),
        helper.make_node("Gather", [prefix + "_table", prefix + "_row"], [prefix + "_bias"], axis=0),
        helper.make_node("Add", [scores_name, prefix + "_bias"], [output_name]),
    ]
    inits = [
        tensor(prefix + "_axis", np.asarray(frame_axis, dtype=np.int64)),
        tensor(prefix + "_zero", np.asarray(0, dtype=np.int64)),
        tensor(prefix + "_one", np.asarray(1, dtype=np.int64)),
        tensor(prefix + "_first", np.asarray(first_rows, dtype=np.int64)),
        tensor(prefix + "_period", np.asarray(period, dtype=np.int64)),
        tensor(prefix + "_table", table),
    ]
    return nodes, inits


class Graph:
    """Collects the nodes and initialisers of a larger graph under generated
    unique names, so a generator reads as a chain of operations."""

    def __init__(self):
        self.nodes = []
        self.inits = []
        self._count = 0

    def _name(self, hint):
        self._count += 1
        return f"{hint}_{self._count}"

    def const(self, array, hint="const"):
        name = self._name(hint)
        self.inits.append(tensor(name, array))
        return name

    def op(self, op_type, inputs, out=None, count=1, **attributes):
        """Adds one node; returns its output name, or a list when count > 1."""
        outputs = [out] if out else [self._name(op_type.lower()) for _ in range(count)]
        self.nodes.append(helper.make_node(op_type, inputs, outputs, **attributes))
        return outputs if count > 1 else outputs[0]

    def int8_linear(self, x, weight, scale, bias=None, out=None):
        """x @ (weight * scale) + bias with an int8 weight matrix, written the
        way ONNX Runtime's dynamic quantisation writes a shipped int8 export."""
        quantized, x_scale, x_zero = self.op("DynamicQuantizeLinear", [x], count=3)
        product = self.op("MatMulInteger", [quantized, self.const(weight, "weight"), x_zero,
                                            self.const(np.int8(0), "weight_zero")])
        scales = self.op("Mul", [x_scale, self.const(np.float32(scale), "weight_scale")])
        scaled = self.op("Mul", [self.op("Cast", [product], to=FLOAT), scales],
                         out=out if bias is None else None)
        return scaled if bias is None else self.op("Add", [scaled, self.const(bias, "bias")], out=out)


def rng(seed):
    return np.random.default_rng(seed)


FLOAT = TensorProto.FLOAT
INT32 = TensorProto.INT32
INT64 = TensorProto.INT64
